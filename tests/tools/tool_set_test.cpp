/*
 * Checks how the tool bar, the tool strips and the brush browsers choose the current tool.
 * ClickToolBar picks a tool and shows its strip, if it has one; PressToolStrip then picks a
 * variant from 20-pixel cells, and one cell in the pen strip and one in the box strip load a
 * custom brush from a file. They all write to the same editor fields: tool type, pressed button,
 * shown strip, marker per strip, and brush kind and data. File dialogs are answered from a queue
 * in the scripted host, which also records each prompt.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"
#include "tools/tool_set.h"

#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
class ToolSet : public EditorTest {
protected:
    // Writes the bytes unchanged, so "\r\n" stays as given. The file is closed on return, before a
    // load can read it, and a second call with the same name replaces the content.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = home.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Presses the load cell of strip 1 with `path` chosen in the dialog (cancelled when empty).
    void LoadPen(const QString& path) {
        // The answer has to be queued before the press, because the press itself opens the dialog.
        host.files.push_back(path.isEmpty() ? std::nullopt
                                            : std::optional<FileChoice>(FileChoice{path, 1}));
        // y = 25 falls in the second cell, rows 20 to 39.
        PressToolStrip(editor, 1, 5, 25);
    }
};
}  // namespace

TEST_F(ToolSet, ToolBarButtonChoosesItsToolAndFirstVariantOfItsStrip) {
    struct Case {
        int position;
        ToolType type;
        int strip, left;
    };
    // Position 2 is absent because it opens the text dialog instead of choosing a tool. Strip 0
    // means that no strip is shown, and left is then not compared.
    const Case cases[] = {{1, kToolSelect, 0, 0}, {3, kToolPen, 1, 16}, {4, kToolLine, 10, 16},
                          {5, kToolPicker, 0, 0}, {6, kToolFill, 0, 0}, {7, kToolBox, 3, 6},
                          {8, kToolCircle, 5, 16}};
    for (const Case& c : cases) {
        // Moves the marker away first; otherwise finding it at (0, 0) would not prove that the
        // click reset it.
        if (c.strip) editor.shpToolSel[c.strip] = QPoint(20, 40);
        EXPECT_EQ(ClickToolBar(editor, c.position), ToolBarResult::Done);
        EXPECT_EQ(editor.mToolType, c.type) << c.position;
        EXPECT_EQ(editor.tbToolsPressed, c.position);
        EXPECT_EQ(editor.shownToolStrip, c.strip) << c.position;
        if (!c.strip) continue;
        EXPECT_EQ(editor.toolStripLeft, c.left) << c.position;
        EXPECT_EQ(editor.shpToolSel[c.strip], QPoint(0, 0)) << c.position;
    }
}

TEST_F(ToolSet, StartsWithThePenPressedAndNoStrip) {
    EXPECT_EQ(editor.mToolType, kToolPen);
    EXPECT_EQ(editor.tbToolsPressed, 3);
    EXPECT_EQ(editor.shownToolStrip, 0);
}

TEST_F(ToolSet, BoxButtonAfterADiagonalGradientGoesBackToTheBox) {
    ClickToolBar(editor, 7);
    // 25 / 20 = 1 and 65 / 20 = 3, so the marker goes to (20, 60).
    PressToolStrip(editor, 3, 25, 65);
    EXPECT_EQ(editor.mToolType, kToolGradientBoxNWSE);
    EXPECT_EQ(editor.shpToolSel[3], QPoint(20, 60));
    ClickToolBar(editor, 7);
    EXPECT_EQ(editor.mToolType, kToolBox);
    EXPECT_EQ(editor.shpToolSel[3], QPoint(0, 0));
}

TEST_F(ToolSet, ToolBarClickWipesRubberBandAndHidesSelection) {
    editor.picEdit.SetPixel(3, 3, kBlack);  // a rubber band, not committed
    editor.shpSel = QRect(10, 10, 50, 40);
    editor.mSelMoving = true;
    ClickToolBar(editor, 4);
    // The uncommitted pixel is gone, while the selection is merely hidden: its rectangle still
    // exists and keeps its size.
    EXPECT_EQ(editor.picEdit.GetPixel(3, 3), kTransparent);
    EXPECT_FALSE(editor.SelectionVisible());
    EXPECT_EQ(editor.shpSel->size(), QSize(50, 40));
}

TEST_F(ToolSet, TextButtonAsksForTheDialogAndKeepsTheTool) {
    ClickToolBar(editor, 8);
    editor.shpSel = QRect(10, 10, 50, 40);
    EXPECT_EQ(ClickToolBar(editor, 2), ToolBarResult::OpenTextDialog);
    // Tool, pressed button and strip stay those of the circle, so closing the dialog leaves
    // nothing to restore; only the selection is hidden.
    EXPECT_EQ(editor.mToolType, kToolCircle);
    EXPECT_EQ(editor.tbToolsPressed, 8);
    EXPECT_EQ(editor.shownToolStrip, 5);
    EXPECT_FALSE(editor.SelectionVisible());
}

TEST_F(ToolSet, StripCellsChooseTheirTypesAndNameThemselves) {
    struct Case {
        int strip, x, y;
        ToolType type;
        const char* name;
    };
    // The points sit on cell edges where possible: (19, 19) is still the first cell, and (39, 59)
    // is column 1, row 2, with its marker at (20, 40).
    const Case cases[] = {
        {1, 0, 0, kToolPen, "Pen Tool"},
        {3, 19, 19, kToolBox, "Box Tool"},
        {3, 20, 0, kToolFilledBox, "Filled Box"},
        {3, 0, 20, kToolBorderedBox, "Filled Box w/ Border"},
        {3, 0, 40, kToolGradientBoxEW, "Gradient Filled Box EW"},
        {3, 39, 59, kToolGradientBoxNESW, "Gradient Filled Box NESW"},
        {3, 0, 60, kToolGradientBoxNS, "Gradient Filled Box NS"},
        {3, 20, 79, kToolGradientBoxNWSE, "Gradient Filled Box NWSE"},
        {5, 5, 5, kToolCircle, "Circle Tool"},
        {5, 5, 25, kToolFilledCircle, "Filled Circle"},
        {5, 5, 45, kToolBorderedCircle, "Filled Circle w/ Border"},
        {5, 5, 65, kToolGradientCircle, "Gradient Filled Circle"},
        {10, 5, 5, kToolLine, "Line Tool"},
        {10, 5, 25, kToolThickLine, "Thick Line Tool"},
        {10, 5, 45, kToolThickerLine, "Thicker Line Tool"},
    };
    for (const Case& c : cases) {
        PressToolStrip(editor, c.strip, c.x, c.y);
        EXPECT_EQ(editor.mToolType, c.type) << c.name;
        EXPECT_EQ(editor.shpToolSel[c.strip], QPoint(c.x / 20 * 20, c.y / 20 * 20)) << c.name;
        EXPECT_EQ(StripToolTip(c.strip, c.x, c.y), QString::fromUtf8(c.name));
    }
    // The load cells are only asked for their tips. Pressing them would open a dialog, and the
    // check below expects no prompt.
    EXPECT_EQ(StripToolTip(1, 5, 25), QStringLiteral("Custom Pen Tool"));
    EXPECT_EQ(StripToolTip(3, 25, 25), QStringLiteral("Custom Box Tool"));
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(ToolSet, PressOutsideTheCellsChangesNothing) {
    // One point lies right of the single-column pen strip, one just below the fourth row of the
    // box strip, one left of the line strip, and strip 2 has no cells. In C++ -1 / 20 is 0, so
    // division alone would take x = -1 for the first column.
    for (auto [strip, x, y] : {std::tuple{1, 20, 0}, {3, 0, 80}, {10, -1, 5}, {2, 0, 0}}) {
        PressToolStrip(editor, strip, x, y);
        EXPECT_TRUE(StripToolTip(strip, x, y).isEmpty());
    }
    EXPECT_EQ(editor.mToolType, kToolPen);
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(ToolSet, LoadCellsUseTheirFiltersAndStartInTheProgramFolder) {
    LoadPen({});
    host.files.push_back(std::nullopt);
    PressToolStrip(editor, 3, 25, 25);
    const auto prompts = host.PromptsOf("open");
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].filter, QStringLiteral("Custom Pens (*.ccp)|*.ccp"));
    EXPECT_EQ(prompts[1].filter, QStringLiteral("Custom Boxes (*.ccb)|*.ccb"));
    // The marker moves to the load cell even though the dialog was cancelled.
    EXPECT_EQ(editor.shpToolSel[3], QPoint(20, 20));
    EXPECT_EQ(editor.brushDialogFile, home.path());
}

TEST_F(ToolSet, BrushDialogStartsInTheProgramFolderUntilABrushIsLoaded) {
    LoadPen({});
    const QString path = WriteFile(QStringLiteral("p.ccp"), "draw\r\none");
    LoadPen(path);
    LoadPen({});
    const auto prompts = host.PromptsOf("open");
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0].text, home.path());
    // The cancelled first dialog left no file name behind, so the second one starts in the folder
    // again.
    EXPECT_EQ(prompts[1].text, home.path());
    EXPECT_EQ(prompts[2].text, path);  // the dialog keeps the name of its last use
}

TEST_F(ToolSet, BrushKindComesFromTheFirstLineInAnyCase) {
    // The content decides, not the strip or the extension: "BOX" loaded through the pen strip
    // gives a box brush. The leading blank in " draw" is not trimmed, so that line is unknown and
    // gives -1.
    const std::pair<QByteArray, int> cases[] = {
        {"draw\r\nline 1,1,2,2\r\n", 2},
        {"DrAw\r\nx", 2},
        {"BOX\r\nx", 1},
        {" draw\r\nx", -1},
        {"pen\r\nx", -1},
    };
    for (const auto& [bytes, type] : cases) {
        LoadPen(WriteFile(QStringLiteral("b.ccb"), bytes));
        EXPECT_EQ(editor.mToolType, kToolCustomBrush);
        EXPECT_EQ(editor.mBrushType, type) << bytes.constData();
    }
    // An unknown kind still replaces the data; this is the rest of the last file, "pen".
    EXPECT_EQ(editor.mBrushData, QStringLiteral("x\r\n"));
}

TEST_F(ToolSet, BrushDataIsEveryLineAfterTheFirstEachWithALineBreak) {
    // A line break at the end of the file starts one more, empty line, which gets its own break:
    // that is why the second case ends in two. A lone "draw" has no line after the first and gives
    // empty data.
    const std::pair<QByteArray, QString> cases[] = {
        {"draw\r\nline 1,1,2,2\r\npset 3,3", "line 1,1,2,2\r\npset 3,3\r\n"},
        {"draw\r\nline 1,1,2,2\r\n", "line 1,1,2,2\r\n\r\n"},
        {"draw\r\n", "\r\n"},
        {"draw", ""},
    };
    for (const auto& [bytes, data] : cases) {
        LoadPen(WriteFile(QStringLiteral("p.ccp"), bytes));
        EXPECT_EQ(editor.mBrushData, data) << bytes.constData();
        EXPECT_EQ(editor.mBrushType, kBrushPen);
    }
}

TEST_F(ToolSet, CancelledDialogLeavesToolAt16AndRereadsTheLastFile) {
    // Nothing was loaded before, so the tool changes but the brush stays at kind 0 with no data.
    LoadPen({});
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, 0);
    EXPECT_TRUE(editor.mBrushData.isEmpty());

    const QString path = WriteFile(QStringLiteral("p.ccp"), "draw\r\none");
    LoadPen(path);
    // The same name now holds a box brush. The cancel below must pick it up, which shows that the
    // file is read again and not taken from memory.
    WriteFile(QStringLiteral("p.ccp"), "box\r\ntwo");
    // Switches to the picker, so that the custom brush tool found afterwards comes from the
    // cancelled load.
    ClickToolBar(editor, 5);
    LoadPen({});
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, kBrushBox);
    EXPECT_EQ(editor.mBrushData, QStringLiteral("two\r\n"));
}

TEST_F(ToolSet, UnreadableOrEmptyBrushFileKeepsTheBrush) {
    LoadPen(WriteFile(QStringLiteral("p.ccp"), "draw\r\none"));
    LoadPen(home.filePath(QStringLiteral("missing.ccp")));
    LoadPen(WriteFile(QStringLiteral("empty.ccp"), ""));
    // /dev/zero delivers bytes without end, so a loader that waited for the end of the file would
    // never return.
    LoadPen(QStringLiteral("/dev/zero"));
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, kBrushPen);
    EXPECT_EQ(editor.mBrushData, QStringLiteral("one\r\n"));
}

TEST_F(ToolSet, BrowserPickShowsItsStripWithMarkerOnTheBrushCell) {
    BrushClick(editor, BrushBrowser::Boxes, QStringLiteral("box\r\nfill 0,0,1,1\r\n"));
    EXPECT_EQ(editor.tbToolsPressed, 7);
    EXPECT_EQ(editor.shownToolStrip, 3);
    EXPECT_EQ(editor.shpToolSel[3], QPoint(20, 20));
    EXPECT_EQ(editor.mToolType, kToolCustomBrush);
    EXPECT_EQ(editor.mBrushType, kBrushBox);
    // A brush from the browser keeps its first line in the data, whereas a loaded file has that
    // line removed.
    EXPECT_EQ(editor.mBrushData, QStringLiteral("box\r\nfill 0,0,1,1\r\n"));

    BrushClick(editor, BrushBrowser::Pens, QStringLiteral("draw\r\n"));
    EXPECT_EQ(editor.tbToolsPressed, 3);
    EXPECT_EQ(editor.shownToolStrip, 1);
    // The pen strip has one column, so its load cell is at (0, 20); in the box strip it is at (20,
    // 20).
    EXPECT_EQ(editor.shpToolSel[1], QPoint(0, 20));
    EXPECT_EQ(editor.mBrushType, kBrushPen);
}

TEST_F(ToolSet, BrushTabsSwitchTheBrowsers) {
    EXPECT_FALSE(editor.cbBoxVisible);
    // Tab 2 shows the box browser and tab 1 goes back to the state at the start.
    ClickBrushTab(editor, 2);
    EXPECT_TRUE(editor.cbBoxVisible);
    ClickBrushTab(editor, 1);
    EXPECT_FALSE(editor.cbBoxVisible);
}
