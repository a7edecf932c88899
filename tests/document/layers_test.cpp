/*
 * Runs the layer commands on the fixture's editor and checks what they do to the pixels, the
 * composed icon picture, the current layer index and the modified flag. A test paints straight
 * into editor.picLyr, picks a layer through mLayer, runs a command and reads the results back
 * through Layer and Icon. A higher index lies on top of a lower one, yet "up" in a command name
 * means toward the lower index. Merging, moving, flattening and clearing change pixels and mark
 * the document, while showing and hiding only recompose the picture.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/icon_documents.h"
#include "document/layers.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"

#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);

class Layers : public EditorTest {
protected:
    Colour Layer(int l, int x, int y) const { return Colour(editor.picLyr[l].GetPixel(x, y)); }
    // Reads the composed picture of the current document, which shows visible layers only. It can
    // therefore differ from Layer at the same position.
    Colour Icon(int x, int y) const {
        return Colour(editor.icons[editor.mCurrIcon].picIcon.GetPixel(x, y));
    }
    // Looks at document 0, not at the current one, so a test that uses it has to stay on the first
    // document.
    bool Modified() const { return editor.icons[0].IsModified(); }
    void Run(LayerCommand command) { RunLayerCommand(editor, command); }
};
}  // namespace

// Layer 2 goes into layer 1. Both have a colour at (2, 2), and the blue of the higher layer wins.
TEST_F(Layers, MergeUpPaintsUpperLayerOverLowerAndEmptiesIt) {
    editor.picLyr[1].SetPixel(2, 2, kRed);
    editor.picLyr[1].SetPixel(4, 4, kGreen);
    editor.picLyr[2].SetPixel(2, 2, kBlue);
    editor.mLayer = 2;
    Run(LayerCommand::MergeUp);
    EXPECT_EQ(Layer(1, 2, 2), kBlue);
    EXPECT_EQ(Layer(1, 4, 4), kGreen);  // the upper layer's transparent pixels let it through
    EXPECT_EQ(Layer(2, 2, 2), kTransparent);
    EXPECT_EQ(editor.mLayer, 2);
    EXPECT_EQ(Icon(2, 2), kBlue);
    EXPECT_TRUE(Modified());
}

// Layer 1 goes into layer 2. The current layer wins although it lies beneath: red replaces blue at
// (2, 2).
TEST_F(Layers, MergeDownPaintsCurrentLayerOverUpperOne) {
    editor.picLyr[1].SetPixel(2, 2, kRed);
    editor.picLyr[2].SetPixel(2, 2, kBlue);
    editor.picLyr[2].SetPixel(4, 4, kGreen);
    editor.mLayer = 1;
    Run(LayerCommand::MergeDown);
    EXPECT_EQ(Layer(2, 2, 2), kRed);
    EXPECT_EQ(Layer(2, 4, 4), kGreen);
    EXPECT_EQ(Layer(1, 2, 2), kTransparent);
    EXPECT_EQ(Icon(2, 2), kRed);
    EXPECT_TRUE(Modified());
}

// Layer 0 has no neighbour in the up direction and layer 4 none in the down direction. The
// commands then leave pixels, index and modified flag alone.
TEST_F(Layers, MergesAtTheEndsDoNothing) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    editor.mLayer = 0;
    Run(LayerCommand::MergeUp);
    Run(LayerCommand::MoveUp);
    editor.mLayer = 4;
    Run(LayerCommand::MergeDown);
    Run(LayerCommand::MoveDown);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_EQ(editor.mLayer, 4);
    EXPECT_FALSE(Modified());
}

TEST_F(Layers, FlattenTakesHiddenLayersAndLeavesCanvasUntilNextRefresh) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    editor.picLyr[1].SetPixel(1, 1, kTransparent);  // does not cover layer 0
    editor.picLyr[3].SetPixel(2, 2, kBlue);
    editor.layerVisibility[3] = LayerVisibility::Invisible;
    editor.mLayer = 2;
    // Canvas point (25, 25) shows icon pixel (2, 2), as the end of this test confirms.
    const Colour canvasBefore = Colour(editor.picEdit.GetPixel(25, 25));
    Run(LayerCommand::Flatten);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_EQ(Layer(0, 2, 2), kBlue);
    // This includes hidden layer 3, whose blue has moved to layer 0.
    for (int l = 1; l < Editor::kLayers; ++l) EXPECT_EQ(Layer(l, 2, 2), kTransparent) << l;
    EXPECT_EQ(Icon(2, 2), kBlue);
    EXPECT_EQ(editor.picEdit.GetPixel(25, 25), canvasBefore);
    EXPECT_EQ(editor.mLayer, 2);
    EXPECT_TRUE(Modified());
    // Layer 3 is empty by now, so showing it again covers nothing, and the blue seen after the
    // refresh comes from layer 0.
    editor.layerVisibility[3] = LayerVisibility::Visible;
    RefreshIcon(editor);
    EXPECT_EQ(Icon(2, 2), kBlue);
    EXPECT_EQ(editor.picEdit.GetPixel(25, 25), kBlue);
}

// Moving swaps the pixels of two slots but leaves the visibility flags with the slots. Red lands
// in hidden slot 1 and vanishes from the icon, while green reaches visible slot 2 and appears.
TEST_F(Layers, MovingOntoHiddenSlotHidesContentWhileVisibilityStays) {
    editor.picLyr[1].SetPixel(0, 0, kGreen);
    editor.layerVisibility[1] = LayerVisibility::Invisible;
    editor.picLyr[2].SetPixel(3, 3, kRed);
    editor.mLayer = 2;
    Run(LayerCommand::MoveUp);
    EXPECT_EQ(editor.mLayer, 1);
    EXPECT_EQ(Layer(1, 3, 3), kRed);
    EXPECT_EQ(Layer(2, 0, 0), kGreen);
    EXPECT_EQ(editor.layerVisibility[1], LayerVisibility::Invisible);
    EXPECT_EQ(editor.layerVisibility[2], LayerVisibility::Visible);
    EXPECT_EQ(Icon(3, 3), kTransparent);
    EXPECT_EQ(Icon(0, 0), kGreen);
    EXPECT_TRUE(Modified());

    Run(LayerCommand::MoveDown);
    EXPECT_EQ(editor.mLayer, 2);
    EXPECT_EQ(Layer(2, 3, 3), kRed);
}

TEST_F(Layers, ClearAsksAndNoLeavesTheLayer) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    editor.picLyr[3].SetPixel(1, 1, kBlue);
    Run(LayerCommand::Clear);  // no answer queued: No
    editor.mLayer = 3;
    host.answers.push_back(Answer::Yes);
    Run(LayerCommand::Clear);
    const auto prompts = host.PromptsOf("message");
    // An assertion, because the lines below index both prompts.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].text, QStringLiteral("您确认要删除 背景图层?"));
    EXPECT_EQ(prompts[1].text, QStringLiteral("您确认要删除 图层 3?"));
    EXPECT_EQ(prompts[0].title, QStringLiteral("删除图层"));
    EXPECT_EQ(prompts[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompts[0].icon, MessageIcon::Question);
    EXPECT_EQ(Layer(0, 1, 1), kRed);
    EXPECT_EQ(Layer(3, 1, 1), kTransparent);
    // With layer 3 emptied, the red that the refused first prompt left in layer 0 shows.
    EXPECT_EQ(Icon(1, 1), kRed);
    EXPECT_TRUE(Modified());
}

TEST_F(Layers, ShowHideTogglesVisibilityAndRecomposesWithoutMarkingModified) {
    editor.picLyr[0].SetPixel(1, 1, kRed);
    Run(LayerCommand::ShowHide);
    EXPECT_EQ(editor.layerVisibility[0], LayerVisibility::Invisible);
    EXPECT_EQ(Icon(1, 1), kTransparent);
    Run(LayerCommand::ShowHide);
    EXPECT_EQ(editor.layerVisibility[0], LayerVisibility::Visible);
    EXPECT_EQ(Icon(1, 1), kRed);
    EXPECT_FALSE(Modified());
}
