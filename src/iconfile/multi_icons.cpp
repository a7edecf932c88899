#include "iconfile/multi_icons.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "document/canvas_view.h"
#include "document/icon_documents.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// Element 0 of each control array, as the dialog is designed.
constexpr QRect kPicture0{80, 0, 32, 32};
constexpr QRect kCheck0{72, 32, 49, 17};
constexpr QRect kLabel0{64, 50, 65, 41};
// Larger pictures are shown shrunk to this side, so that one row never needs a screenful.
constexpr int kLargestShown = 48;
// Between a row's label and the next row's picture.
constexpr int kRowGap = 4;

QSize ShownSize(const Picture& p) {
    const int side = std::max(p.Width(), p.Height());
    if (side <= kLargestShown) return QSize(p.Width(), p.Height());
    auto shrunk = [side](int v) {
        return std::max(1, int(std::lround(double(v) * kLargestShown / side)));
    };
    return QSize(shrunk(p.Width()), shrunk(p.Height()));
}

QString RowCaption(const IconEntry& entry) {
    return QCoreApplication::translate("MultiIconsDialog", "宽: %1\r\n高: %2\r\n颜色: %3")
        .arg(entry.Width)
        .arg(entry.Height)
        .arg(entry.ColorCount);
}
}  // namespace

ChooserLayout LayOutChooser(const IconFileInfo& info) {
    ChooserLayout layout;
    const int backHeight = ChooserLayout::kBack.height();
    for (int i = 0; i < info.Count && i < int(info.Entries.size()); ++i) {
        ChooserRow row{kPicture0, kCheck0, kLabel0, RowCaption(info.Entries[i])};
        if (i > 0) {
            // Under the previous row's picture, check box and label; never over that label,
            // which the first row keeps at its fixed place whatever its picture's size.
            const ChooserRow& prev = layout.rows.back();
            int top = prev.picIcons.bottom() + 1 + prev.chkIcon.height() + prev.lblIcon.height() +
                      kRowGap;
            if (top <= prev.lblIcon.bottom()) top = prev.lblIcon.bottom() + 1 + kRowGap;
            row.picIcons.moveTop(top);
        }
        // The picture box sizes itself to its picture, shown at most kLargestShown a side.
        const Picture& p = i < int(info.Pictures.size()) ? info.Pictures[i] : Picture();
        if (!p.IsEmpty()) row.picIcons.setSize(ShownSize(p));
        if (i > 0) {
            row.chkIcon.moveTop(row.picIcons.top() + row.picIcons.height());
            row.lblIcon.moveTop(row.chkIcon.top() + row.chkIcon.height());
            layout.picMainHeight = row.lblIcon.top() + row.lblIcon.height() + 10;
        }
        row.picIcons.moveLeft(int(
            std::nearbyint(ChooserLayout::kBack.width() / 2.0 - row.picIcons.width() / 2.0 - 12)));
        if (row.lblIcon.top() + row.lblIcon.height() > backHeight)
            layout.scrollMax = layout.picMainHeight - backHeight;
        layout.rows.push_back(row);
    }
    return layout;
}

void LoadMultiIcons(Editor& editor, const IconFileInfo& info, const QString& fileName,
                    const std::vector<int>& list) {
    int k = 0;
    for (const int a : list) {
        if (a < 0 || a >= int(info.Entries.size()) || a >= int(info.Pictures.size())) continue;
        ++k;
        IconDocument& doc = CreateDocumentWith(editor, info.Entries[a].Width, info.Pictures[a]);
        const QString number = QString::number(k);
        NameLoadedDocument(doc, fileName + number,
                           ShortName(FileTitle(fileName).toLower() + number), info.Pictures[a]);
    }
}

void ShowMultiIcons(Editor& editor, IconFileInfo info, const QString& fileName) {
    const std::vector<int> chosen = editor.frmMIcons ? editor.frmMIcons(info) : std::vector<int>();
    if (!chosen.empty()) LoadMultiIcons(editor, info, fileName, chosen);
}

}  // namespace pictavo
