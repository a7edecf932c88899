/*
 * Checks what the canvas handlers do around any tool: turning canvas positions into icon pixels,
 * taking the undo snapshot, updating the title and keeping the drag state. A press records the
 * cell's corner in mX1 and mY1 and the button in mButtonSlot. Moves and keys act on that state,
 * and the release of a drawing button commits the tool and resets it.
 */
#include "document/icon_documents.h"
#include "tools/drawing_fixture.h"
#include "tools/tool_set.h"

namespace pictavo {
namespace {

using PointerHandlers = DrawingTest;

TEST_F(PointerHandlers, PressAt2000PercentPaintsTheCellIconAndLayer) {
    Use(kToolPen, 20);
    CanvasMouseDown(editor, 1, 0, 45, 70);
    // 45 / 20 is cell 2 and 70 / 20 is cell 3, so the stored corner is (40, 60). The painted cell
    // ends at 59 and 79, which the corner and neighbour checks below pin down.
    EXPECT_EQ(editor.mX1, 40);
    EXPECT_EQ(editor.mY1, 60);
    EXPECT_EQ(editor.mButtonSlot, 1);
    EXPECT_EQ(Icon(2, 3), kBlack);
    EXPECT_EQ(Layer(2, 3), kBlack);
    const Surface& canvas = editor.picEdit;
    for (auto [x, y] : {std::pair{40, 60}, {59, 60}, {40, 79}, {59, 79}})
        EXPECT_EQ(canvas.GetPixel(x, y), kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{39, 65}, {60, 65}, {45, 59}, {45, 80}})
        EXPECT_NE(canvas.GetPixel(x, y), kBlack) << x << "," << y;
}

TEST_F(PointerHandlers, IconOfAnotherSizeIsRefusedForEveryButton) {
    CreateIconSlot(editor, 20);
    // The middle button is otherwise ignored, yet it gets the message too, so the size is checked
    // before the button. The releases add no prompts of their own.
    for (int button : {1, 2, 4}) {
        CanvasMouseDown(editor, button, 0, 5, 5);
        CanvasMouseUp(editor, button, 0, 5, 5);
    }
    const auto prompts = host.PromptsOf(QStringLiteral("message"));
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0].text, QStringLiteral("Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标"));
    EXPECT_EQ(prompts[0].title, QStringLiteral("错误"));
    EXPECT_EQ(prompts[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompts[0].buttons, Buttons::Ok);
    EXPECT_EQ(Layer(0, 0), kTransparent);
}

TEST_F(PointerHandlers, EveryHandledPressTakesTheUndoSnapshotOfTheCurrentLayer) {
    Use(kToolPen, 10);
    Drag({{4, 4}});
    EXPECT_EQ(editor.picLyr[5].GetPixel(4, 4), kTransparent);  // snapshot before the stroke
    Use(kToolPicker, 10);
    Drag({{0, 0}});  // a pick saves the layer too
    EXPECT_EQ(editor.picLyr[5].GetPixel(4, 4), kBlack);
    // Makes the layer differ from the saved copy, so a snapshot taken by the middle press would
    // turn the pixel white.
    editor.picLyr[0].SetPixel(4, 4, kWhite);
    CanvasMouseDown(editor, 4, 0, 5, 5);  // middle button: not handled
    EXPECT_EQ(editor.picLyr[5].GetPixel(4, 4), kBlack);
}

TEST_F(PointerHandlers, MoveShowsPixelAndModifiedMarkInTitle) {
    Use(kToolPen, 20);
    CanvasMouseMove(editor, 0, 0, 45, 70);
    EXPECT_EQ(editor.title, QStringLiteral("untitled - Pictavo [2, 3]"));
    Drag({{1, 1}});
    // 639 is the last canvas row at zoom 20 and maps to icon row 31.
    CanvasMouseMove(editor, 0, 0, 0, 639);
    EXPECT_EQ(editor.title, QStringLiteral("untitled * - Pictavo [0, 31]"));
    // The division must round down: -3 / 20 in plain integer arithmetic would give 0 and show a
    // pixel inside the icon.
    CanvasMouseMove(editor, 1, 0, -3, 5);  // a drag leaving the canvas
    EXPECT_EQ(editor.title, QStringLiteral("untitled * - Pictavo [-1, 0]"));
}

TEST_F(PointerHandlers, ReleaseEndsTheDragAndMarksTheIconModified) {
    Use(kToolPicker, 10);
    Drag({{3, 3}}, 2);
    EXPECT_EQ(editor.mButtonSlot, 0);
    EXPECT_EQ(editor.mX1, -1);
    EXPECT_EQ(editor.mY1, -1);
    EXPECT_FALSE(editor.mDragged);
    // A pick changes no pixel, but its release marks the document modified all the same.
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(PointerHandlers, MiddleReleaseDrawsNothingAndKeepsTheDrag) {
    constexpr int kMiddle = 4;
    for (ToolType tool :
         {kToolFill, kToolBox, kToolFilledCircle, kToolGradientBoxEW, kToolLine, kToolThickLine}) {
        SCOPED_TRACE(tool);
        Editor& e = editor;
        // A new document for each tool gives an empty layer and a clear modified mark, which the
        // checks after the middle release depend on.
        CreateIconSlot(e, 32);
        Use(tool, 10);
        Press(2, 2);
        Move(8, 8);
        const Picture before = e.CurrentLayer().Snapshot();
        Release(8, 8, kMiddle);
        EXPECT_EQ(e.CurrentLayer().Snapshot().Pixels(), before.Pixels());
        EXPECT_EQ(e.mButtonSlot, 1);
        // The drag still starts at cell 2, 2 * 10 = 20, so the left release below can finish it.
        EXPECT_EQ(e.mX1, 20);
        EXPECT_FALSE(e.CurrentIcon().mModified);
        Release(8, 8);
        EXPECT_NE(e.CurrentLayer().Snapshot().Pixels(), before.Pixels());
        EXPECT_TRUE(e.CurrentIcon().mModified);
    }
}

// The line takes its colour from the button released, whereas the pen keeps that of the button
// that began the stroke.
TEST_F(PointerHandlers, RightReleaseAfterALeftPressDrawsTheLineInTheRightColour) {
    Use(kToolLine, 10);
    Press(2, 2);
    Move(6, 2);
    Release(6, 2, 2);
    EXPECT_EQ(LayerPixels(kWhite), (PixelSet{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
}

TEST_F(PointerHandlers, KeysHeldDuringADragAreRecordedAndClearedOnRelease) {
    Use(kToolBox, 10);
    CanvasKeyDown(editor, 16, 1);
    EXPECT_EQ(editor.mKeyDown, 0);  // no button held
    Press(1, 1);
    CanvasKeyDown(editor, 16, 1);
    EXPECT_EQ(editor.mKeyDown, kShiftKeyHeld);
    CanvasKeyDown(editor, 17, 2);
    // Key code 17 and shift state 2 together give 19.
    EXPECT_EQ(editor.mKeyDown, 19);
    // Releasing a key clears the record even if it is not the key that was recorded.
    CanvasKeyUp(editor, 65, 0);
    EXPECT_EQ(editor.mKeyDown, 0);
}

}  // namespace
}  // namespace pictavo
