/*
 * Checks undo and redo of each document's pixels. A HistoryStep opened around a change compares
 * the layers when its scope ends and puts one step on the current document's stack if pixels
 * differ. Undo and Redo move along that stack, and the modified mark follows from the distance to
 * the saved position. The tests paint inside such scopes, then read the layers, the stack's count
 * and the mark.
 */
#include <gtest/gtest.h>

#include "document/history.h"
#include "document/icon_documents.h"
#include "iconfile/document_commands.h"
#include "support/editor_fixture.h"
#include "tools/pointer_handlers.h"
#include "tools/tool_set.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);

class History : public EditorTest {
protected:
    // One step that paints pixel (x, 0) of the current layer.
    void Step(int x, Colour c = kRed) {
        // The step must have a name and come before the painting: it is recorded when it goes out
        // of scope, and an unnamed temporary would end at once.
        HistoryStep step(editor);
        editor.CurrentLayer().SetPixel(x, 0, c);
    }
    // One step that fills every layer whole: the largest step there is.
    void FillAll(Colour c) {
        HistoryStep step(editor);
        for (Surface& layer : editor.picLyr) layer.FillBox(0, 0, layer.Width(), layer.Height(), c);
    }
    Colour At(int x, int l = 0) const { return Colour(editor.picLyr[l].GetPixel(x, 0)); }
    const QUndoStack& Stack() const { return *editor.icons[editor.mCurrIcon].history; }
    bool Modified() const { return editor.icons[editor.mCurrIcon].IsModified(); }
};
}  // namespace

TEST_F(History, ModifiedExactlyAwayFromTheSavedStepAndANewStepDropsTheStepsAhead) {
    Step(1);
    Step(2);
    EXPECT_TRUE(Modified());
    Undo(editor);
    Undo(editor);
    // With both steps undone the document is back where it was created, which counts as saved.
    EXPECT_FALSE(Modified());
    EXPECT_EQ(At(1), kTransparent);
    Redo(editor);
    EXPECT_TRUE(Modified());
    Step(3);
    EXPECT_FALSE(CanRedo(editor));
    EXPECT_EQ(At(2), kTransparent);
    MarkSaved(editor.CurrentIcon());
    EXPECT_FALSE(Modified());
    Undo(editor);
    EXPECT_TRUE(Modified());
    Redo(editor);
    EXPECT_FALSE(Modified());
    // Undone past the saved step, then a new step: the saved state cannot come back.
    Undo(editor);
    Step(4);
    EXPECT_TRUE(Modified());
    Undo(editor);
    // Step 4 took the place of step 3, at which the document had been saved, so undoing leads to a
    // state that was never saved.
    EXPECT_TRUE(Modified());
}

TEST_F(History, CommandsThatChangeNothingAddNoStep) {
    { HistoryStep step(editor); }
    Step(1, kTransparent);  // the layer's own colour
    {
        HistoryStep step(editor);
        editor.mLayer = 3;  // a layer chosen, no pixel changed
    }
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(CanUndo(editor));
    EXPECT_FALSE(Modified());
}

TEST_F(History, CommandsInsideACommandJoinItsStep) {
    {
        HistoryStep outer(editor);
        // Step opens a HistoryStep of its own, but while the outer one lives it records nothing
        // separately.
        Step(1);
        Step(2);
    }
    EXPECT_EQ(Stack().count(), 1);
    Undo(editor);
    EXPECT_EQ(At(1), kTransparent);
    EXPECT_EQ(At(2), kTransparent);
}

TEST_F(History, AStepKeepsOnlyTheChangedRectangleOfTheChangedLayer) {
    CreateIconSlot(editor, 48);
    editor.mLayer = 2;
    {
        HistoryStep step(editor);
        editor.CurrentLayer().SetPixel(3, 4, kRed);
        editor.CurrentLayer().SetPixel(5, 4, kRed);
    }
    // The two pixels span columns 3 to 5 of one row, so three pixels are kept, the untouched one
    // between them included, with one colour for each.
    EXPECT_EQ(HistoryBytes(editor.CurrentIcon()), 3 * sizeof(Colour));
}

// The budget holds even for steps that change all five layers whole, and the oldest go first.
TEST_F(History, AtLeastAHundredStepsAndAtMostTheBudgetOldestDroppedFirst) {
    CreateIconSlot(editor, 48);
    // Each fill differs from the one before, since an equal colour would change nothing and add no
    // step.
    for (int i = 1; i <= 400; ++i) FillAll(Rgb(i % 256, i / 256, 1));
    const int kept = Stack().count();
    EXPECT_GE(kept, 100);
    EXPECT_LT(kept, 400);
    EXPECT_LE(HistoryBytes(editor.CurrentIcon()), kHistoryBudget);
    while (CanUndo(editor)) Undo(editor);
    // Undoing the kept steps leaves the fill before the oldest of them. With 100 kept that is fill
    // 300, Rgb(44, 1, 1).
    const int oldest = 400 - kept;
    EXPECT_EQ(At(0, 4), Rgb(oldest % 256, oldest / 256, 1));
    EXPECT_TRUE(Modified()) << "the step it was created at is gone";
}

TEST_F(History, EachDocumentKeepsItsHistoryAndClosingDropsIt) {
    Step(1);
    CreateIconSlot(editor, 16);
    EXPECT_FALSE(CanUndo(editor));
    Step(2);
    SelectIcon(editor, 0);
    Undo(editor);
    EXPECT_EQ(At(1), kTransparent);
    SelectIcon(editor, 1);
    // The undo in document 0 left document 1's pixel and its step alone.
    EXPECT_EQ(At(2), kRed);
    EXPECT_TRUE(CanUndo(editor));
    // The answer to the question about saving has to be queued before CloseIcon asks it.
    host.answers = {Answer::No};
    CloseIcon(editor);
    // The closed document's entry stays in icons, so its emptied stack can still be read here.
    EXPECT_EQ(editor.icons[1].history->count(), 0);
    EXPECT_TRUE(CanRedo(editor) == false && CanUndo(editor) == false);
}

TEST_F(History, UndoAndRedoWaitForTheStrokeToEnd) {
    Step(1);
    editor.mToolType = kToolPen;
    const int z = editor.mZoom;
    CanvasMouseDown(editor, 1, 0, 5 * z, 5 * z);
    // The button is still down, so this call must do nothing; step 1 would otherwise vanish in the
    // middle of the stroke.
    Undo(editor);
    EXPECT_EQ(At(1), kRed);
    CanvasMouseUp(editor, 1, 0, 5 * z, 5 * z);
    // The whole stroke is one step, added to the one made before it.
    EXPECT_EQ(Stack().count(), 2);
    Undo(editor);
    EXPECT_EQ(editor.picLyr[0].GetPixel(5, 5), kTransparent);
    EXPECT_EQ(At(1), kRed);
}

TEST_F(History, UndoIsDisabledWithoutACanvas) {
    Step(1);
    editor.canvasVisible = false;
    EXPECT_FALSE(CanUndo(editor));
    // Undo checks for itself, so a direct call with the canvas hidden leaves the pixel alone too.
    Undo(editor);
    EXPECT_EQ(At(1), kRed);
}
