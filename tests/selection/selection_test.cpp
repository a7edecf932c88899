#include "document/icon_documents.h"
#include "document/undo.h"
#include "selection/canvas_keys.h"
#include "selection/selection_frame.h"
#include "tools/drawing_fixture.h"
#include "tools/tool_set.h"

namespace pictavo {
namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr int kCtrlKey = 17;
constexpr int kCtrl = 2;

// The select tool driven in icon pixels, with the Edit menu and the canvas keys.
class Selection : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Use(kToolSelect, 20);
    }
    // A drag from one cell straight to another.
    void DragFrame(QPoint from, QPoint to) {
        Press(from.x(), from.y());
        Move(to.x(), to.y());
        Release(to.x(), to.y());
    }
    void Paint(int x, int y, Colour c, int layer = 0) {
        editor.picLyr[layer].SetPixel(x, y, c);
        RefreshIcon(editor);
    }
    void Run(const char* command) { ASSERT_TRUE(editor.RunCommand(QString::fromLatin1(command))); }
    Colour Clip(int x, int y) const { return FromQRgb(host.clipboardImage.pixel(x, y)); }
};

struct FrameCase {
    const char* name;
    int zoom;
    QPoint from, to;  // cells
    QRect frame;      // canvas pixels
    QRect pixels;     // icon pixels
};

// A new frame covers the cells dragged over, one canvas pixel wider and taller; it grows to
// the right and downwards only, and at most to the icon's size.
TEST_F(Selection, DrawnFrameGeometry) {
    const FrameCase cases[] = {
        {"zoom 20", 20, {2, 3}, {5, 4}, {40, 60, 81, 41}, {2, 3, 4, 2}},
        {"zoom 1 takes a row and a column more", 1, {2, 3}, {5, 4}, {2, 3, 5, 3}, {2, 3, 5, 3}},
        {"left and up keep the hidden frame's size",
         20,
         {5, 4},
         {2, 3},
         {100, 80, 10, 20},
         {5, 4, 0, 1}},
        {"capped at the icon's width", 10, {20, 0}, {60, 1}, {200, 0, 320, 21}, {20, 0, 32, 2}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor.HideSelection();
        Use(kToolSelect, c.zoom);
        DragFrame(c.from, c.to);
        EXPECT_EQ(editor.shpSel, c.frame);
        EXPECT_EQ(editor.mSelRect, c.frame);
        EXPECT_EQ(PixelRect(editor.shpSel, c.zoom), c.pixels);
        EXPECT_TRUE(editor.SelectionVisible());
        EXPECT_TRUE(editor.mSelMoving);
        EXPECT_TRUE(editor.CurrentIcon().mModified);  // every handled release ends alike
    }
}

TEST_F(Selection, CopyPutsTheFramedPixelsOfTheCurrentLayerOnTheClipboard) {
    Paint(2, 3, kRed);
    Paint(5, 4, kBlue, 1);  // another layer: not copied
    DragFrame({2, 3}, {5, 4});
    Run("mnuEditCopy");
    ASSERT_EQ(host.clipboardImage.size(), QSize(4, 2));
    EXPECT_EQ(Clip(0, 0), kRed);
    EXPECT_EQ(Clip(3, 1), kTransparent);  // as red 0, green 128, blue 128
    EXPECT_EQ(host.clipboardImage.pixel(3, 1), qRgb(0, 128, 128));
}

TEST_F(Selection, PressOutsideHidesTheFrameAndInsideKeepsIt) {
    DragFrame({2, 3}, {5, 4});
    Press(5, 4);  // the frame's edges count as inside
    EXPECT_TRUE(editor.SelectionVisible());
    Release(5, 4);
    Press(8, 8);
    EXPECT_FALSE(editor.SelectionVisible());
    EXPECT_FALSE(editor.mSelMoving);
}

// A move carries what the icon showed (all visible layers) to the current layer and empties
// the old area of the current layer; the press's undo copy takes it back.
TEST_F(Selection, MoveCarriesTheVisiblePixelsAndEmptiesTheOldArea) {
    editor.layerVisibility[2] = LayerVisibility::Invisible;
    Paint(2, 2, kRed);
    Paint(3, 2, kBlue, 1);
    Paint(2, 3, kBlue, 2);
    DragFrame({2, 2}, {3, 3});
    Drag({{2, 2}, {5, 4}});  // by three cells right, two down
    EXPECT_EQ(editor.shpSel->topLeft(), QPoint(100, 80));
    EXPECT_EQ(editor.mSelRect, editor.shpSel);
    EXPECT_EQ(Layer(2, 2), kTransparent);
    EXPECT_EQ(Layer(5, 4), kRed);
    EXPECT_EQ(Layer(6, 4), kBlue);         // from layer 1, now on layer 0
    EXPECT_EQ(Layer(5, 5), kTransparent);  // a hidden layer's pixel stays behind
    EXPECT_EQ(Layer(3, 2, 1), kBlue);
    EXPECT_EQ(Icon(6, 4), kBlue);
    EXPECT_EQ(editor.mX1, -1);  // the common end of drag ran

    Undo(editor);
    EXPECT_EQ(Layer(2, 2), kRed);
    EXPECT_EQ(Layer(5, 4), kTransparent);
}

// Ctrl held in the drag copies: its key pressed while the button is held, or held since
// before the press (its one key-down came too early; the press and the moves carry it, with or
// without Shift). Ctrl only at the release, or let go before the release, moves.
TEST_F(Selection, CtrlHeldInTheDragCopies) {
    constexpr int kShift = 1;
    enum class Ctrl { KeyDuringDrag, HeldBeforePress, HeldWithShift, OnlyAtRelease, LetGo };
    for (Ctrl ctrl : {Ctrl::KeyDuringDrag, Ctrl::HeldBeforePress, Ctrl::HeldWithShift,
                      Ctrl::OnlyAtRelease, Ctrl::LetGo}) {
        SCOPED_TRACE(int(ctrl));
        editor.picLyr[0].EmptyPicture();
        Paint(2, 2, kRed);
        editor.HideSelection();
        DragFrame({2, 2}, {2, 2});
        const int held = ctrl == Ctrl::HeldBeforePress || ctrl == Ctrl::LetGo ? kCtrl
                         : ctrl == Ctrl::HeldWithShift                        ? kCtrl | kShift
                                                                              : 0;
        if (held) CanvasKeyDown(editor, kCtrlKey, kCtrl);  // before the press: not recorded
        CanvasMouseDown(editor, 1, held, Mid(2), Mid(2));
        if (ctrl == Ctrl::KeyDuringDrag) CanvasKeyDown(editor, kCtrlKey, kCtrl);
        CanvasMouseMove(editor, 1, held, Mid(3), Mid(2));
        if (ctrl == Ctrl::LetGo) CanvasKeyUp(editor, kCtrlKey, 0);
        CanvasMouseMove(editor, 1, ctrl == Ctrl::LetGo ? 0 : held, Mid(4), Mid(2));
        CanvasMouseUp(editor, 1, kCtrl, Mid(4), Mid(2));
        CanvasKeyUp(editor, kCtrlKey, 0);
        const bool copies = ctrl != Ctrl::OnlyAtRelease && ctrl != Ctrl::LetGo;
        EXPECT_EQ(Layer(4, 2), kRed);
        EXPECT_EQ(Layer(2, 2), copies ? kRed : kTransparent);
    }
}

TEST_F(Selection, ClickInsideTheFrameGivesTheLayerTheLookOfAllLayers) {
    Paint(1, 1, kRed);
    Paint(2, 1, kBlue, 3);
    editor.mLayer = 4;
    DragFrame({1, 1}, {2, 1});
    DragFrame({1, 1}, {1, 1});
    EXPECT_EQ(Layer(1, 1), kRed);
    EXPECT_EQ(Layer(2, 1), kBlue);
    EXPECT_EQ(Layer(1, 1, 0), kRed);
}

// Nothing outside the icon is read or written: a frame moved past the edge takes along only
// what lies inside, and what lands outside is dropped.
TEST_F(Selection, MovePastTheEdgeDropsWhatLeavesTheIcon) {
    Paint(30, 5, kRed);
    Paint(31, 5, kBlue);
    Paint(31, 7, kBlue);
    DragFrame({30, 5}, {31, 5});
    Drag({{30, 5}, {31, 7}});
    EXPECT_EQ(Layer(30, 5), kTransparent);
    EXPECT_EQ(Layer(31, 7), kRed);
    EXPECT_EQ(editor.picLyr[0].GetPixel(32, 7), -1);
    // Copied back by one: the frame's part outside the icon writes nothing over (31, 7).
    Paint(30, 7, kBlue);
    Press(31, 7);
    CanvasKeyDown(editor, kCtrlKey, kCtrl);
    Move(30, 7);
    Release(30, 7);
    EXPECT_EQ(Layer(30, 7), kRed);
    EXPECT_EQ(Layer(31, 7), kRed);
}

TEST_F(Selection, SelectAllFramesTheWholeIconAndADragMovesIt) {
    DragFrame({4, 4}, {5, 5});  // an earlier frame, complete
    Paint(0, 0, kRed);
    ClickToolBar(editor, 3);
    Run("mnuEditSelAll");
    EXPECT_EQ(editor.mToolType, kToolSelect);
    EXPECT_EQ(editor.tbToolsPressed, 1);
    EXPECT_EQ(editor.shpSel, QRect(0, 0, 640, 640));
    Run("mnuEditCopy");
    EXPECT_EQ(host.clipboardImage.size(), QSize(32, 32));
    Drag({{10, 10}, {11, 10}});
    EXPECT_EQ(Layer(0, 0), kTransparent);
    EXPECT_EQ(Layer(1, 0), kRed);
}

TEST_F(Selection, DeleteAndCutEmptyTheFrameUndoably) {
    for (const char* command : {"mnuEditDelete", "mnuEditCut"}) {
        SCOPED_TRACE(command);
        editor.picLyr[0].EmptyPicture();
        Paint(3, 3, kRed);
        Paint(4, 3, kBlue);
        editor.HideSelection();
        DragFrame({3, 3}, {3, 3});
        editor.CurrentIcon().mModified = false;
        host.clipboardImage = QImage();
        Run(command);
        EXPECT_EQ(Layer(3, 3), kTransparent);
        EXPECT_EQ(Layer(4, 3), kBlue);
        EXPECT_EQ(Icon(3, 3), kTransparent);
        EXPECT_TRUE(editor.CurrentIcon().mModified);
        EXPECT_EQ(host.clipboardImage.isNull(), command == std::string("mnuEditDelete"));
        Undo(editor);
        EXPECT_EQ(Layer(3, 3), kRed);
    }
}

// A frame dragged up and left keeps the hidden frame's size: it holds no whole pixel.
TEST_F(Selection, CopyAndCutOfAFrameWithoutPixelsEmptyTheClipboard) {
    for (const char* command : {"mnuEditCopy", "mnuEditCut"}) {
        SCOPED_TRACE(command);
        editor.HideSelection();
        DragFrame({5, 4}, {2, 3});
        ASSERT_TRUE(editor.SelectionVisible());
        ASSERT_TRUE(PixelRect(editor.shpSel, 20).isEmpty());
        host.clipboardImage = QImage(2, 2, QImage::Format_RGB32);
        Run(command);
        EXPECT_TRUE(host.clipboardImage.isNull());
    }
}

TEST_F(Selection, CopyCutAndDeleteDoNothingWithoutAVisibleFrame) {
    Paint(0, 0, kRed);
    for (const char* command : {"mnuEditCopy", "mnuEditCut", "mnuEditDelete"}) Run(command);
    EXPECT_TRUE(host.clipboardImage.isNull());
    EXPECT_EQ(Layer(0, 0), kRed);
    EXPECT_FALSE(editor.CurrentIcon().mModified);
}

TEST_F(Selection, PasteWithoutAFrameKeepsTheTransparentPixelsOut) {
    Paint(1, 1, kBlue);
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixel(1, 1, qRgb(0, 128, 128));
    host.clipboardImage = image;
    Run("mnuEditPaste");
    EXPECT_EQ(LayerPixels(kRed).size(), 8u);
    EXPECT_EQ(Layer(2, 2), kRed);
    EXPECT_EQ(Layer(1, 1), kBlue);
    EXPECT_EQ(Layer(3, 0), kTransparent);
    EXPECT_EQ(Icon(0, 0), kRed);
}

TEST_F(Selection, PasteIntoAFrameStretchesAndReplacesEveryPixel) {
    Paint(5, 5, kBlue);
    Paint(6, 6, kBlue);
    DragFrame({4, 4}, {7, 7});
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 128));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    host.clipboardImage = image;
    Run("mnuEditPaste");
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            EXPECT_EQ(Layer(x, y), x < 6 && y < 6 ? kRed : kTransparent) << x << "," << y;
    EXPECT_EQ(Layer(8, 8), kTransparent);
}

TEST_F(Selection, PasteWithoutAPictureKeepsOnlyTheSnapshotAndTheMark) {
    Paint(1, 1, kBlue);
    editor.picLyr[5].EmptyPicture();
    Run("mnuEditPaste");
    EXPECT_TRUE(editor.CurrentIcon().mModified);
    EXPECT_EQ(editor.picLyr[5].GetPixel(1, 1), kBlue);
    EXPECT_EQ(Layer(1, 1), kBlue);
}

// A move hidden mid-drag, or one whose source area is empty, stops before the common end of
// drag: nothing moves and the drag state stays.
TEST_F(Selection, MoveReleaseStopsForAHiddenFrameOrAnEmptySource) {
    Paint(2, 2, kRed);
    DragFrame({2, 2}, {2, 2});
    editor.CurrentIcon().mModified = false;
    Press(2, 2);
    ClickToolBar(editor, 1);  // hides the frame but leaves mSelMoving
    Release(3, 2);
    EXPECT_EQ(editor.mButtonSlot, 1);
    EXPECT_FALSE(editor.CurrentIcon().mModified);

    editor.shpSel = QRect(40, 40, 21, 21);
    editor.mSelRect = QRect(40, 40, 0, 21);
    editor.mSelMoving = true;
    editor.mSelBaseX = editor.mSelBaseY = 21;
    Press(2, 2);
    Move(3, 2);
    Release(3, 2);
    EXPECT_EQ(editor.mButtonSlot, 1);
    EXPECT_EQ(Layer(2, 2), kRed);
    EXPECT_FALSE(editor.CurrentIcon().mModified);
}

// The zoom rescales the frame and its move origin together.
TEST_F(Selection, MoveAfterAZoomStartsWhereTheFrameIs) {
    Paint(2, 2, kRed);
    DragFrame({2, 2}, {2, 2});
    Zoom(editor, 10);
    Press(2, 2);
    Move(3, 2);
    EXPECT_EQ(editor.shpSel->topLeft(), QPoint(30, 20));
    Release(3, 2);
    EXPECT_EQ(Layer(3, 2), kRed);
    EXPECT_EQ(Layer(2, 2), kTransparent);
}

TEST_F(Selection, CtrlArrowsShiftTheLayerOnePixelUndoably) {
    for (int y = 0; y < 32; ++y) editor.picLyr[0].SetPixel(0, y, kRed);
    editor.picLyr[0].SetPixel(5, 0, kBlue);
    CanvasKeyDown(editor, 39, kCtrl);
    EXPECT_EQ(LayerPixels(kRed).size(), 32u);
    EXPECT_EQ(Layer(1, 31), kRed);
    EXPECT_EQ(Layer(0, 7), kTransparent);
    EXPECT_EQ(Layer(6, 0), kBlue);
    EXPECT_EQ(Icon(1, 7), kRed);
    EXPECT_TRUE(editor.CurrentIcon().mModified);
    CanvasKeyDown(editor, 37, kCtrl);
    EXPECT_EQ(Layer(0, 7), kRed);
    EXPECT_EQ(Layer(1, 7), kTransparent);
    Undo(editor);  // back to before the last shift
    EXPECT_EQ(Layer(1, 7), kRed);

    CanvasKeyDown(editor, 40, kCtrl);
    CanvasKeyDown(editor, 38, kCtrl);
    EXPECT_EQ(Layer(1, 0), kRed);
    EXPECT_EQ(Layer(1, 31), kTransparent);  // the row that left came back empty
    CanvasKeyDown(editor, 39, kCtrl | 1);   // Ctrl+Shift: not a shift
    EXPECT_EQ(Layer(1, 0), kRed);
}

TEST_F(Selection, DKeyResetsTheColoursAndIsNotRecorded) {
    editor.mColor = {0, kRed, kBlue};
    editor.txtClr[3] = QStringLiteral("0000FF");
    Press(1, 1);
    CanvasKeyDown(editor, 68, 2);
    EXPECT_EQ(editor.mColor[1], kBlack);
    EXPECT_EQ(editor.mColor[2], kWhite);
    EXPECT_EQ(editor.picClr[1], kBlack);
    EXPECT_EQ(editor.picClr[2], kWhite);
    EXPECT_EQ(editor.txtClr[3], QStringLiteral("000000"));
    EXPECT_EQ(editor.mKeyDown, 0);
    CanvasKeyDown(editor, 39, kCtrl);
    EXPECT_EQ(editor.mKeyDown, 0);
    CanvasKeyDown(editor, 65, 0);
    EXPECT_EQ(editor.mKeyDown, 65);
}

}  // namespace
}  // namespace pictavo
