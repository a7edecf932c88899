/*
 * Checks how the brush files of a folder become the cells of a browser: which files are listed, in
 * what order, what text and picture each yields, and how the cells are laid out and scrolled. The
 * fixture writes files into a temporary folder and List then opens a browser on it, so files have
 * to be written before that call. Messages raised on the way collect in the ScriptedHost, where
 * the tests count and read them. The last test picks a cell and looks at what reaches the editor.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "brushes/brush_browsers.h"
#include "brushes/brush_file.h"
#include "brushes/custom_brushes.h"
#include "editor/scripted_host.h"
#include "support/editor_fixture.h"
#include "tools/brush_loading.h"

namespace pictavo {
namespace {

// A browser the size of the panel's at start-up over a fresh folder of brush files.
class BrushFolder : public testing::Test {
protected:
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CustomBrushes List(int type, QSize size = {153, 100}) {
        CustomBrushes browser(host, size);
        browser.SetBrushType(type);
        // The kind is already set when the folder is named, and the path carries its closing
        // slash.
        browser.SetPath(dir.path() + QLatin1Char('/'));
        return browser;
    }
    // The cells' tool tips joined by "|".
    static std::string ToolTips(const CustomBrushes& browser) {
        QStringList tips;
        for (const BrushCell& cell : browser.Cells()) tips << cell.toolTip;
        return tips.join(QLatin1Char('|')).toStdString();
    }

    // Removed with its contents when the test ends, so no test sees another's files.
    QTemporaryDir dir;
    ScriptedHost host;
};

TEST_F(BrushFolder, EachBrowserListsOnlyItsKind) {
    Write(QStringLiteral("a.ccp"), "draw\r\ndot x2,y2\r\n");
    Write(QStringLiteral("b.ccb"), "box\r\nbox x1,y1,x2,y2\r\n");
    Write(QStringLiteral("c.txt"), "neither\r\n");
    // The kind line counts in upper case too, and the text keeps its case.
    Write(QStringLiteral("d.ccp"), "DRAW\r\ndot 0,0\r\n");
    Write(QStringLiteral(".e.ccp"), "draw\r\n");  // a leading "." hides nothing here
    // A folder must not be listed, even with a brush file's extension.
    QDir(dir.path()).mkdir(QStringLiteral("box folder.ccb"));

    const CustomBrushes pens = List(kListsPens);
    // Without a preview the cells show the default picture, and their tool tips keep the
    // extension.
    EXPECT_EQ(ToolTips(pens), ".e.ccp|a.ccp|d.ccp");
    EXPECT_EQ(pens.GetBrushData(1), QStringLiteral("draw\r\ndot x2,y2\r\n"));
    EXPECT_EQ(pens.GetBrushData(2), QStringLiteral("DRAW\r\ndot 0,0\r\n"));
    // Index 3 is one past the last cell and gives an empty string.
    EXPECT_EQ(pens.GetBrushData(3), QString());
    const CustomBrushes boxes = List(kListsBoxes);
    EXPECT_EQ(ToolTips(boxes), "b.ccb");
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(BrushFolder, MissingFolderListsNothing) {
    CustomBrushes browser(host, {153, 100});
    browser.SetPath(dir.filePath(QStringLiteral("Brushes/")));
    EXPECT_EQ(browser.BrushCount(), 0);
    // The path is kept as given although the folder does not exist.
    EXPECT_EQ(browser.Path(), dir.filePath(QStringLiteral("Brushes/")));
}

TEST_F(BrushFolder, NamesSortByTheirFirstLetterWithoutRegardToCase) {
    // These files have no extension, so the first line alone makes them pens; the name behind it
    // tells them apart below.
    for (const char* name : {"Zeta", "alpha", "Beta"})
        Write(QString::fromLatin1(name), QByteArray("draw\r\n") + name);
    const CustomBrushes pens = List(kListsPens);
    ASSERT_EQ(pens.BrushCount(), 3);
    EXPECT_EQ(pens.GetBrushData(0), QStringLiteral("draw\r\nalpha"));
    EXPECT_EQ(pens.GetBrushData(1), QStringLiteral("draw\r\nBeta"));
    EXPECT_EQ(pens.GetBrushData(2), QStringLiteral("draw\r\nZeta"));
}

TEST(SortByFirstLetter, OnlyTheFirstCharacterCountsAndNonAsciiComesFirst) {
    QStringList names{"b2", "B1", "a", "中文", "Zoo", "box2", "box1"};
    SortByFirstLetter(names);
    // The five names in b or B tie and keep their given order: box2 stays before box1, which a
    // comparison of whole names would swap.
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "中文|a|b2|B1|box2|box1|Zoo");
}

TEST_F(BrushFolder, PreviewBlockPaintsFiveRowsOfSquares) {
    // The preview is read five characters a row: ".,'.." is black, white, grey, black, black.
    Write(QStringLiteral("p.ccp"), "draw\r\ndot x2,y2\r\n<pre>.,'..,,,,,'''''.....,,,,,</pre>\r\n");
    const CustomBrushes pens = List(kListsPens);
    ASSERT_EQ(pens.BrushCount(), 1);
    // The text ends where the preview block began, so the block does not become part of the
    // program.
    EXPECT_EQ(pens.GetBrushData(0), QStringLiteral("draw\r\ndot x2,y2\r\n"));
    const Surface& cell = pens.CellPicture(0);
    // Five squares at a pitch of 4 pixels and one closing column: 5 * 4 + 1 = 21.
    EXPECT_EQ(cell.Width(), 21);
    const Colour grey = Rgb(192, 192, 192);
    const Colour rows[5][5] = {{kBlack, kWhite, grey, kBlack, kBlack},
                               {kWhite, kWhite, kWhite, kWhite, kWhite},
                               {grey, grey, grey, grey, grey},
                               {kBlack, kBlack, kBlack, kBlack, kBlack},
                               {kWhite, kWhite, kWhite, kWhite, kWhite}};
    // 4 * c + 2 is the middle of a square (2, 6, 10, 14, 18), clear of the shared edges.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(cell.GetPixel(4 * c + 2, 4 * r + 2), rows[r][c]);
    // Neighbours share a pixel column; the later square covers it.
    EXPECT_EQ(cell.GetPixel(4, 2), kWhite);
    EXPECT_EQ(cell.GetPixel(20, 20), kWhite);
    // With a valid preview the tool tip loses its extension.
    EXPECT_EQ(ToolTips(pens), "p");
}

TEST_F(BrushFolder, OtherCharactersLeaveTheCellColour) {
    // Four characters and 21 dots make the full 25, so the unknown characters are tested without
    // the message about length.
    Write(QStringLiteral("q.ccb"), "box\r\n<pre>x.  " + QByteArray(21, '.') + "</pre>");
    const CustomBrushes boxes = List(kListsBoxes);
    EXPECT_EQ(boxes.CellPicture(0).GetPixel(1, 1), CustomBrushes::kCellColour);
    // x = 6 lies in the second square, the first dot of the preview.
    EXPECT_EQ(boxes.CellPicture(0).GetPixel(6, 1), kBlack);
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(BrushFolder, PreviewOfTheWrongLengthIsReportedAndGetsTheDefaultCell) {
    const QByteArray preview = ".,.,.,.,.,.,.,.,.,.,.,.,";  // 24
    Write(QStringLiteral("short.ccp"), "draw\r\ndot x2,y2\r\n<pre>" + preview + "</pre>");
    Write(QStringLiteral("plain.ccp"), "draw\r\ndot x2,y2\r\n");
    Write(QStringLiteral("empty.ccp"), "draw\r\n<pre></pre>");
    const CustomBrushes pens = List(kListsPens);
    // Only short.ccp is reported: an empty block counts as no preview, just like a file without
    // one.
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].title, QStringLiteral("预览错误"));
    EXPECT_EQ(host.prompts[0].text, QStringLiteral("此画笔的预览不完整。\r\n24 - ") +
                                        QString::fromLatin1(preview) +
                                        QStringLiteral(" - short.ccp"));
    EXPECT_EQ(host.prompts[0].icon, MessageIcon::Information);
    // Default cells keep the extension in their tool tips.
    EXPECT_EQ(ToolTips(pens), "empty.ccp|plain.ccp|short.ccp");
    // Cells 0 and 2 are empty.ccp and short.ccp in sorted order; both must show the same default
    // picture.
    const Surface& a = pens.CellPicture(0);
    const Surface& b = pens.CellPicture(2);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y));
    // A bad preview costs the file its picture only; its brush text is still usable.
    EXPECT_EQ(pens.GetBrushData(2), QStringLiteral("draw\r\ndot x2,y2\r\n"));
}

TEST(SplitBrushFile, AClosingTagOnlyBeforeTheOpeningOneIsNoPreview) {
    const QString text = QStringLiteral("draw\r\n</pre>\r\n<pre>.........................");
    const BrushFileParts parts = SplitBrushFile(text);
    // Without a closing tag behind the opening one nothing is cut out.
    EXPECT_EQ(parts.brushText, text);
    EXPECT_TRUE(parts.preview.isEmpty());
    // The first closing tag after the opening one ends the preview; the second is ignored.
    EXPECT_EQ(SplitBrushFile(QStringLiteral("box<pre>ab</pre>x</pre>")).preview,
              QStringLiteral("ab"));
}

TEST_F(BrushFolder, FileOverTheLimitIsRefusedWithAMessageWhenItIsOfTheKind) {
    // The kind line's 6 bytes come on top of the limit, so the file is 6 bytes too long.
    Write(QStringLiteral("huge.ccp"), "draw\r\n" + QByteArray(kMaxBrushFileBytes, ' '));
    Write(QStringLiteral("ok.ccp"), "draw\r\n");
    // The file is a pen, so the box browser passes over it without a message.
    const CustomBrushes boxes = List(kListsBoxes);
    EXPECT_TRUE(host.prompts.empty());
    const CustomBrushes pens = List(kListsPens);
    EXPECT_EQ(ToolTips(pens), "ok.ccp");
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].text,
              QStringLiteral("Brush file \"huge.ccp\" is too large (over 64 KB)"));
}

// With an inner width of 100 pixels four cells fit in a row; the fifth starts the next.
TEST_F(BrushFolder, CellsFillRowsAtA24PixelPitchAndPicBackGrows) {
    for (int i = 0; i < 6; ++i) Write(QStringLiteral("%1.ccb").arg(i), "box\r\n");
    // 117 less the 17 of the scroll bar leaves 100, and four cells end at 4 + 4 * 24 = 100.
    CustomBrushes boxes = List(kListsBoxes, {117, 30});
    std::vector<QPoint> at;
    for (const BrushCell& cell : boxes.Cells()) at.push_back(cell.pos);
    EXPECT_EQ(at, (std::vector<QPoint>{{4, 0}, {28, 0}, {52, 0}, {76, 0}, {4, 24}, {28, 24}}));
    // Two rows of 24 make 48, of which 30 show: the remaining 18 are the scroll bar's maximum.
    EXPECT_EQ(boxes.PicBack(), QRect(0, 0, 117, 48));
    EXPECT_EQ(boxes.Vs().maximum, 18);
    EXPECT_EQ(boxes.Vs().rect, QRect(100, 0, 17, 30));
    EXPECT_EQ(boxes.Vs().smallChange, 12);
    EXPECT_EQ(boxes.Vs().largeChange, 24);

    boxes.Scroll(12);
    EXPECT_EQ(boxes.PicBack().top(), -12);
    // A value past the end is held at the maximum, 18.
    boxes.Scroll(100);
    EXPECT_EQ(boxes.PicBack().top(), -18);
    // At a height of 60 both rows fit, so the range shrinks to 0 and the scrolled picture has to
    // return to the top.
    boxes.Resize({117, 60});
    EXPECT_EQ(boxes.Vs().maximum, 0);
    EXPECT_EQ(boxes.PicBack().top(), 0);
}

using BrowserPick = EditorTest;

TEST_F(BrowserPick, BrushClickTakesTheBrushTextOfThatBrowser) {
    QDir(home.path()).mkdir(QStringLiteral("Brushes"));
    QFile file(AppFile(QStringLiteral("Brushes/f.ccb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("box\r\nfilledbox x1,y1,x2,y2\r\n<pre>.........................</pre>");
    // Closing flushes the bytes to disk before the browsers read the file.
    file.close();
    BrushBrowsers browsers(host, {153, 100}, {153, 100});
    SetUpBrushBrowsers(browsers);
    // The folder's only file is a box brush.
    EXPECT_EQ(browsers.cbPens.BrushCount(), 0);
    EXPECT_EQ(browsers.cbBox.Path(), AppFile(QStringLiteral("Brushes/")));
    PickBrush(editor, browsers, BrushBrowser::Boxes, 0);
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, 1);
    EXPECT_EQ(editor.mBrushData, QStringLiteral("box\r\nfilledbox x1,y1,x2,y2\r\n"));
    EXPECT_EQ(editor.shpToolSel[3], QPoint(20, 20));
}

}  // namespace
}  // namespace pictavo
