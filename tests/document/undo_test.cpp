/*
 * Checks an undo that keeps one copy for each layer of each document. TakeUndoSnapshot stores the
 * current layer, and Undo puts that layer's copy back, recomposes the icon picture and marks the
 * document modified. The copy is not used up, so the order that matters is snapshot first, then
 * painting, then undo.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/icon_documents.h"
#include "document/undo.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"

#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

class UndoTest : public EditorTest {
protected:
    Colour Layer(int l, int x, int y) const { return Colour(editor.picLyr[l].GetPixel(x, y)); }
};
}  // namespace

// A layer that had no snapshot counts as having an empty copy, so undo wipes the red pixel instead
// of doing nothing.
TEST_F(UndoTest, LayerWithoutSnapshotIsEmptiedAndDocumentMarkedModified) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuEditUndo")));
    EXPECT_EQ(Layer(0, 1, 1), kTransparent);
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(1, 1), kTransparent);
    EXPECT_TRUE(editor.CurrentIcon().mModified);
}

TEST_F(UndoTest, RestoresTheSnapshotAndKeepsTheCopyForAnotherUndo) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    TakeUndoSnapshot(editor);
    editor.picLyr[0].SetPixel(1, 1, kBlue);
    editor.picLyr[0].SetPixel(2, 2, kBlue);
    Undo(editor);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_EQ(Layer(0, 2, 2), kTransparent);
    // No new snapshot is taken here, so the second undo depends on the first having left the copy
    // in place.
    editor.picLyr[0].SetPixel(2, 2, kBlue);
    Undo(editor);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_EQ(Layer(0, 2, 2), kTransparent);
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(1, 1), kRed);
}

TEST_F(UndoTest, EachLayerHasItsOwnCopy) {
    editor.mLayer = 1;
    TakeUndoSnapshot(editor);
    editor.picLyr[1].SetPixel(1, 1, kRed);
    editor.mLayer = 2;
    editor.picLyr[2].SetPixel(3, 3, kBlue);
    // Taken between the two blue pixels: (3, 3) is in the copy and survives, (4, 4) is not and
    // goes.
    TakeUndoSnapshot(editor);
    editor.picLyr[2].SetPixel(4, 4, kBlue);
    Undo(editor);
    EXPECT_EQ(Layer(1, 1, 1), kRed);
    EXPECT_EQ(Layer(2, 3, 3), kBlue);
    EXPECT_EQ(Layer(2, 4, 4), kTransparent);
}

TEST_F(UndoTest, CopiesTravelWithTheirDocument) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    TakeUndoSnapshot(editor);
    // The new document becomes the current one, so the painting and undo that follow act on
    // icons[1].
    CreateIconSlot(editor, 16);
    editor.picLyr[0].SetPixel(1, 1, kBlue);
    Undo(editor);  // the new document's copy is empty
    EXPECT_EQ(Layer(0, 1, 1), kTransparent);
    SelectIcon(editor, 0);
    editor.picLyr[0].SetPixel(1, 1, kBlue);
    Undo(editor);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_TRUE(editor.icons[0].mModified);
    EXPECT_TRUE(editor.icons[1].mModified);
}
