/*
 * Fills the two brush browsers from one folder and passes a picked brush on to the tools. The
 * folder is read once and both browsers get the same list of files; the brush type set on each
 * tells them apart.
 */
#include "brushes/brush_browsers.h"

#include "brushes/brush_file.h"
#include "picture/app_folder.h"

namespace pictavo {

void SetUpBrushBrowsers(BrushBrowsers& browsers) {
    const QString folder = AppPath(QStringLiteral("Brushes")) + QLatin1Char('/');
    const std::vector<BrushFolderFile> files = ReadBrushFolder(folder);
    browsers.cbPens.SetBrushType(kListsPens);
    browsers.cbPens.SetPath(folder, files);
    browsers.cbBox.SetBrushType(kListsBoxes);
    browsers.cbBox.SetPath(folder, files);
}

void PickBrush(Editor& editor, const BrushBrowsers& browsers, BrushBrowser browser, int index) {
    // The index counts within the chosen browser's own list.
    const CustomBrushes& from = browser == BrushBrowser::Pens ? browsers.cbPens : browsers.cbBox;
    BrushClick(editor, browser, from.GetBrushData(index));
}

}  // namespace pictavo
