#include "iconfile/multi_icons.h"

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
            const ChooserRow& prev = layout.rows.back();
            row.picIcons.moveTop(prev.picIcons.bottom() + 1 + prev.chkIcon.height() +
                                 prev.lblIcon.height() + 4);
        }
        // The picture box sizes itself to its picture.
        const Picture& p = i < int(info.Pictures.size()) ? info.Pictures[i] : Picture();
        if (!p.IsEmpty()) row.picIcons.setSize(QSize(p.Width(), p.Height()));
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
