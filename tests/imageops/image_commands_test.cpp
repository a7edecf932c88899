/*
 * Runs the image menu commands and checks what each leaves in the layers, the strip picture, the
 * canvas and the history. The layers hold the drawing and RefreshIcon composes the strip picture
 * from them, so the tests paint layers directly, refresh where the composed picture matters, run a
 * command and then read both sides. Documents come from an empty slot, the New command, or a file
 * written to the app folder and opened through a queued file choice. The test icon is the
 * exception to this flow: it replaces the strip picture while the layers stay as they were.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "document/canvas_view.h"
#include "document/history.h"
#include "document/icon_documents.h"
#include "iconfile/icon_writer.h"
#include "imageops/image_commands.h"
#include "picture/app_icon_image.h"
#include "picture/bmp_codec.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);

class ImageCommandsTest : public EditorTest {
protected:
    // Looked up on each call, because opening or copying makes another document current and a
    // stored reference would not follow.
    IconDocument& Current() { return editor.CurrentIcon(); }
    // Layer l gets one pixel of its own at (l, l).
    void PaintLayers() {
        // The pixels lie at different places, so no layer hides another's: layer 4 puts Rgb(41, 2,
        // 3) at (4, 4), and this shows in the composed picture as well.
        for (int l = 0; l < Editor::kLayers; ++l)
            editor.picLyr[l].SetPixel(l, l, Rgb(10 * l + 1, 2, 3));
        RefreshIcon(editor);
    }
    bool AllTransparent(const Surface& s) {
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (s.GetPixel(x, y) != kTransparent) return false;
        return true;
    }
    // An icon file of `size` with a red diagonal, the rest transparent.
    QString WriteIcon(const QString& name, int size) {
        Surface s(size, size, kTransparent);
        for (int i = 0; i < size; ++i) s.SetPixel(i, i, kRed);
        QFile file(AppFile(name));
        // EXPECT_TRUE and not ASSERT_TRUE, since the ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope, before the caller can open the
        // returned path.
        file.write(EncodeIcon(s));
        return AppFile(name);
    }
    // The choice is queued before the command that asks for it. The tests pass filter 1 with icon
    // files and filter 2 with a bitmap.
    void Open(const QString& path, int filterIndex) {
        host.files.push_back(FileChoice{path, filterIndex});
        ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuFileOpen")));
    }
};
}  // namespace

TEST_F(ImageCommandsTest, ClearEmptiesEveryLayerAndUndoBringsThemBack) {
    PaintLayers();
    ASSERT_TRUE(editor.RunCommand("mnuImageClear"));
    EXPECT_TRUE(Current().IsModified());
    EXPECT_TRUE(AllTransparent(Current().picIcon));
    for (const Surface& layer : editor.picLyr) EXPECT_TRUE(AllTransparent(layer));
    // Position (z + 2, z + 2) is inside the cell of pixel (1, 1), which layer 1 had painted.
    // Position (z, z + 2) is on the left edge of that cell, where the grid must still be drawn.
    const int z = editor.mZoom;
    EXPECT_EQ(editor.picEdit.GetPixel(z + 2, z + 2), kTransparent);
    EXPECT_EQ(editor.picEdit.GetPixel(z, z + 2), kGridColour);
    Undo(editor);
    // One undo has to restore all the layers, as the command cleared them in one step.
    for (int l = 0; l < Editor::kLayers; ++l)
        EXPECT_EQ(editor.picLyr[l].GetPixel(l, l), Rgb(10 * l + 1, 2, 3)) << l;
    EXPECT_EQ(Current().picIcon.GetPixel(4, 4), Rgb(41, 2, 3));
}

TEST_F(ImageCommandsTest, CopyToNewFlattensIntoTheCurrentLayerOfAnUntitledDocument) {
    Open(WriteIcon("Face.ico", 48), 1);
    // Kept so that the source can be selected again at the end, after the copy has become current.
    const int source = editor.mCurrIcon;
    editor.mLayer = 3;
    // The opened diagonal is on layer 0 and this pixel on layer 3, so a flattened copy has to show
    // both.
    editor.picLyr[3].SetPixel(5, 0, kBlack);
    RefreshIcon(editor);
    // Layer 2 is empty in the source; what arrives on layer 2 of the copy must therefore come from
    // the other layers.
    editor.mLayer = 2;
    ASSERT_TRUE(editor.RunCommand("mnuImageCopyNew"));

    // An assertion, because the checks below would say nothing about a copy if the source were
    // still current.
    ASSERT_NE(editor.mCurrIcon, source);
    EXPECT_EQ(editor.mLayer, 2);
    EXPECT_EQ(Current().picIcon.Width(), 48);
    EXPECT_EQ(Current().txtIcon, "Copy of...\r\n48x48");
    EXPECT_EQ(Current().picIcon.Tag, "无标题");
    EXPECT_FALSE(Current().IsModified());
    EXPECT_TRUE(Current().mOriginal.IsEmpty());
    for (int l : {0, 1, 3, 4}) EXPECT_TRUE(AllTransparent(editor.picLyr[l])) << l;
    for (int i = 0; i < 48; ++i) EXPECT_EQ(editor.picLyr[2].GetPixel(i, i), kRed);
    EXPECT_EQ(editor.picLyr[2].GetPixel(5, 0), kBlack);
    EXPECT_EQ(Current().picIcon.GetPixel(5, 0), kBlack);
    EXPECT_EQ(editor.picEdit.GetPixel(5 * editor.mZoom + 2, 2), kBlack);

    // The source keeps its own layers.
    SelectIcon(editor, source);
    // picLyr holds the layers of the selected document, so these reads concern the source because
    // it was selected just before.
    EXPECT_EQ(editor.picLyr[3].GetPixel(5, 0), kBlack);
    EXPECT_EQ(editor.picLyr[0].GetPixel(7, 7), kRed);
    EXPECT_TRUE(AllTransparent(editor.picLyr[2]));
}

// The modified mark follows the history: Original after a change is a change of its own, even
// when it brings back the opened pixels; right after Open it changes nothing.
TEST_F(ImageCommandsTest, OriginalRestoresTheOpenedPictureAsAStepOfItsOwn) {
    Open(WriteIcon("face.ico", 16), 1);
    ASSERT_TRUE(editor.RunCommand("mnuImageOriginal"));
    EXPECT_FALSE(Current().IsModified());
    EXPECT_FALSE(Current().history->canUndo());

    // Clearing first makes the opened pixels differ from the layers, so Original has something to
    // bring back.
    ASSERT_TRUE(editor.RunCommand("mnuImageClear"));
    ASSERT_TRUE(editor.RunCommand("mnuImageOriginal"));
    EXPECT_TRUE(Current().IsModified());
    EXPECT_EQ(editor.picLyr[0].GetPixel(9, 9), kRed);
    EXPECT_EQ(Current().picIcon.GetPixel(9, 9), kRed);

    PaintLayers();
    // Painted straight into the layer, without a command. The undo below finds it again, so
    // Original has to record the layers as they are when it starts.
    editor.picLyr[0].SetPixel(4, 9, kBlack);
    ASSERT_TRUE(editor.RunCommand("mnuImageOriginal"));
    EXPECT_EQ(editor.picLyr[0].GetPixel(4, 9), kTransparent);
    EXPECT_EQ(editor.picLyr[0].GetPixel(9, 9), kRed);
    // The opened picture returns to layer 0 alone; what was painted on the others has to go.
    for (int l = 1; l < Editor::kLayers; ++l) EXPECT_TRUE(AllTransparent(editor.picLyr[l])) << l;
    Undo(editor);
    EXPECT_EQ(editor.picLyr[0].GetPixel(4, 9), kBlack);
    EXPECT_EQ(editor.picLyr[3].GetPixel(3, 3), Rgb(31, 2, 3));
}

TEST_F(ImageCommandsTest, OriginalEmptiesANewDocumentAndRestoresAnOpenedBitmap) {
    ASSERT_TRUE(editor.RunCommand("mnuFileNew16"));
    PaintLayers();
    ASSERT_TRUE(editor.RunCommand("mnuImageOriginal"));
    for (int l = 0; l < Editor::kLayers; ++l) EXPECT_TRUE(AllTransparent(editor.picLyr[l])) << l;
    EXPECT_TRUE(AllTransparent(Current().picIcon));

    // The bitmap ends at (7, 7), so (8, 8) is the first diagonal position outside it and has to be
    // transparent, not black.
    Surface bitmap(8, 8, kBlack);
    bitmap.SetPixel(2, 3, kRed);
    ASSERT_TRUE(SavePicture(bitmap.Snapshot(), AppFile("photo.bmp")));
    Open(AppFile("photo.bmp"), 2);
    editor.picLyr[0].SetPixel(2, 3, kWhite);
    ASSERT_TRUE(editor.RunCommand("mnuImageOriginal"));
    EXPECT_EQ(editor.picLyr[0].GetPixel(2, 3), kRed);
    EXPECT_EQ(editor.picLyr[0].GetPixel(7, 7), kBlack);
    EXPECT_EQ(editor.picLyr[0].GetPixel(8, 8), kTransparent);
}

TEST_F(ImageCommandsTest, TestIconShowsTheFittingAppIconUntilTheLayersAreComposed) {
    // A layer pixel is painted at each size so that the test can tell the layers from the app icon
    // shown in their place.
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        CreateIconSlot(editor, size);
        editor.picLyr[0].SetPixel(0, 0, kRed);
        ASSERT_TRUE(editor.RunCommand("mnuHelpTest"));
        const Picture app = Picture::FromImage(AppIconImage(size));
        const Surface& strip = Current().picIcon;
        // Masked pixels of the app icon have to appear as the transparent colour, and the others
        // keep their exact colour.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(strip.GetPixel(x, y), app.Masked(x, y) ? kTransparent : app.Pixel(x, y))
                    << x << "," << y;
        const int z = editor.mZoom;
        EXPECT_EQ(editor.picEdit.GetPixel(8 * z + 2, 8 * z + 2), strip.GetPixel(8, 8));
        EXPECT_FALSE(Current().IsModified());
        EXPECT_EQ(editor.picLyr[0].GetPixel(0, 0), kRed);
        // Composing the layers replaces the test picture, and the red pixel shows again.
        RefreshIcon(editor);
        EXPECT_EQ(strip.GetPixel(0, 0), kRed);
    }
}

// The test picture is only shown: saves, copies and the next command read the layers.
TEST_F(ImageCommandsTest, TestIconNeverReachesAFileOrACopy) {
    const QString path = WriteIcon("house.ico", 32);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // Closed here because the same QFile is opened again after the save, and opening a file that
    // is already open fails.
    original.close();
    Open(path, 1);
    ASSERT_TRUE(editor.RunCommand("mnuHelpTest"));
    ASSERT_TRUE(Current().testView);
    // Pixel (16, 20) is off the red diagonal and so transparent in the file. A colour there can
    // come just from the test picture; without it the later checks would prove nothing.
    ASSERT_NE(Current().picIcon.GetPixel(16, 20), kTransparent) << "the test picture shows";
    ASSERT_TRUE(editor.RunCommand("mnuFileSave"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
    EXPECT_FALSE(Current().IsModified());

    ASSERT_TRUE(editor.RunCommand("mnuImageCopyNew"));
    EXPECT_EQ(Current().picIcon.GetPixel(16, 20), kTransparent);
    EXPECT_EQ(Current().picIcon.GetPixel(5, 5), kRed);
}
