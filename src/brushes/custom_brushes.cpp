#include "brushes/custom_brushes.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

#include "brushes/brush_file.h"
#include "editor/host.h"
#include "picture/app_folder.h"
#include "picture/whole_file.h"
#include "tools/brush_loading.h"

namespace pictavo {

namespace {
constexpr int kScrollBarWidth = MainLayout::kScrollBarSize;

// The picture of a brush without a valid preview: a grey frame around a black dot.
constexpr char16_t kDefaultPreview[] =
    u"'''''"
    u"'   '"
    u"' . '"
    u"'   '"
    u"'''''";

// The first character's code as the sort compares it: its first UTF-8 byte, signed.
int FirstLetterCode(const QString& name) {
    if (name.isEmpty()) return 0;
    const QByteArray first = QString(name.front().toLower()).toUtf8();
    return first.isEmpty() ? 0 : int(static_cast<signed char>(first.front()));
}

// Reads the kind word of a file that is too large to be read whole.
int KindOfLargeFile(const QString& path) {
    const Result<QByteArray> head = ReadFileStart(path, 4);
    return head ? BrushKindOf(*head) : -1;
}

QString WithoutExtension(const QString& fileName) {
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}
}  // namespace

void SortByFirstLetter(QStringList& names) {
    // A stable sort on the code gives the order of a bubble sort that swaps only neighbours
    // whose left code is greater.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return FirstLetterCode(a) < FirstLetterCode(b);
    });
}

CustomBrushes::CustomBrushes(Host& host, QSize size)
    : mHost(host), mSize(size), mPicBack(0, 0, size.width(), size.height()) {
    mVs.smallChange = 12;
    mVs.largeChange = 24;
    Resize(size);
}

std::vector<BrushFolderFile> ReadBrushFolder(const QString& path) {
    // Every file counts, a name starting with "." too.
    QStringList names = ListFolder(path, QStringLiteral("*"), QDir::Files | QDir::Hidden);
    SortByFirstLetter(names);
    const QDir folder(path);
    std::vector<BrushFolderFile> files;
    files.reserve(size_t(names.size()));
    for (const QString& name : names) {
        const QString file = folder.filePath(name);
        BrushFileBytes read = ReadBrushFile(file);
        if (read.status == BrushRead::TooLarge) {
            files.push_back({name, true, KindOfLargeFile(file), {}});
        } else if (read.status == BrushRead::Ok) {
            const int kind = BrushKindOf(read.bytes);
            files.push_back({name, false, kind, std::move(read.bytes)});
        }
    }
    return files;
}

void CustomBrushes::SetPath(const QString& path) {
    SetPath(path, ReadBrushFolder(path));
}

void CustomBrushes::SetPath(const QString& path, const std::vector<BrushFolderFile>& files) {
    mPath = path;
    for (const BrushFolderFile& file : files) {
        if (file.kind != mBrushType) continue;
        if (file.tooLarge) {
            RefuseLargeBrushFile(mHost, file.name);
        } else {
            LoadBrushFile(file.name, file.bytes);
        }
    }
}

QString CustomBrushes::GetBrushData(int index) const {
    return index >= 0 && index < BrushCount() ? mBrushTexts[size_t(index)] : QString();
}

void CustomBrushes::LoadBrushFile(const QString& fileName, const QByteArray& bytes) {
    const BrushFileParts parts = SplitBrushFile(QString::fromUtf8(bytes));
    if (parts.preview.size() == kPreviewSquares) {
        AddPreviewCell(parts.preview, WithoutExtension(fileName));
    } else {
        if (!parts.preview.isEmpty())
            mHost.MessageBox(
                QCoreApplication::translate("MainWindow", "此画笔的预览不完整。\r\n%1 - %2 - %3")
                    .arg(parts.preview.size())
                    .arg(parts.preview, fileName),
                QCoreApplication::translate("MainWindow", "预览错误"), Buttons::Ok,
                MessageIcon::Information);
        AddPreviewCell(kDefaultPreview, fileName);
    }
    mBrushTexts.push_back(parts.brushText);
}

void CustomBrushes::AddPreviewCell(QStringView preview, const QString& toolTip) {
    BrushCell cell{preview.toString(), mCursor, toolTip};
    // Rows break where a further cell would no longer fit left of the scroll bar.
    if (mSize.width() - kScrollBarWidth < mCursor.x() + 2 * kPitch) {
        mCursor = QPoint(kFirstColumn, mCursor.y() + kPitch);
    } else {
        mCursor.rx() += kPitch;
    }
    if (mCursor.y() + kPitch >= mPicBack.height()) SetPicBackHeight(mCursor.y() + kPitch);
    mCells.push_back(std::move(cell));
    mPictures.emplace_back();
}

const Surface& CustomBrushes::CellPicture(int k) const {
    std::unique_ptr<Surface>& picture = mPictures.at(size_t(k));
    if (!picture) {
        picture = std::make_unique<Surface>(kPreviewCellSize, kPreviewCellSize, kCellColour);
        DrawPreview(*picture, mCells[size_t(k)].preview);
    }
    return *picture;
}

void CustomBrushes::SetPicBackHeight(int height) {
    mPicBack.setHeight(height);
    mVs.maximum = std::max(0, height - mSize.height());
    Scroll(0);
}

void CustomBrushes::Resize(QSize size) {
    mSize = size;
    mVs.rect = QRect(size.width() - kScrollBarWidth, 0, kScrollBarWidth, size.height());
    mPicBack.setWidth(size.width());
    // The range follows the control's height too, so a taller control cannot scroll the cells
    // out of sight.
    mVs.maximum = std::max(0, mPicBack.height() - size.height());
    Scroll(std::min(mVs.value, mVs.maximum));
}

void CustomBrushes::Scroll(int value) {
    mVs.value = std::clamp(value, 0, mVs.maximum);
    mPicBack.moveTop(-mVs.value);
}

}  // namespace pictavo
