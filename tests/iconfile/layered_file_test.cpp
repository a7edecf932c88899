/*
 * Checks the layered file, which starts with three magic bytes and holds one bitmap per layer with
 * "&image&" between them. Tests paint the editor's working layers, save a document, open it as a
 * new one and compare the layers now in the editor. Opening replaces the working layers, so the
 * expected state is copied beforehand. A file is taken whole or refused whole: a refused one
 * leaves the document list and the working layers as they were.
 */
#include <gtest/gtest.h>

#include "document/icon_documents.h"
#include "documents_fixture.h"
#include "iconfile/layered_file.h"
#include "picture/bmp_codec.h"

using namespace pictavo;
using namespace pictavo::testing;

namespace {
class Layered : public DocumentsTest {
protected:
    // Returns copies, because opening a file overwrites picLyr. The range ends at kLayers since
    // picLyr also has working layers that are not part of a document.
    std::vector<Surface> WorkingLayers() {
        return {editor.picLyr.begin(), editor.picLyr.begin() + Editor::kLayers};
    }
    QByteArray Bmp(int size, Colour c) {
        Surface s(size, size, c);
        return EncodeBmp(s.Snapshot());
    }
};
}  // namespace

TEST_F(Layered, FiveLayersRoundTripPixelForPixel) {
    Editor& e = editor;
    PaintLayers();
    const std::vector<Surface> saved = WorkingLayers();
    // Opening makes a new document current, so the index of the saved one is kept to reach it
    // later.
    const int source = e.mCurrIcon;
    ASSERT_TRUE(SaveLayered(e, source, Path("five.cci")));
    // Saving in this format changes neither the document's tag nor its modified mark.
    EXPECT_EQ(e.icons[source].picIcon.Tag, "untitled");
    EXPECT_TRUE(e.icons[source].mModified);

    ASSERT_TRUE(OpenLayered(e, Path("five.cci")));
    EXPECT_NE(e.mCurrIcon, source);
    // The opened document carries this fixed tag and not the path it was read from.
    EXPECT_EQ(e.CurrentIcon().picIcon.Tag, "无标题");
    EXPECT_EQ(e.CurrentIcon().picIcon.Width(), 32);
    for (int l = 0; l < Editor::kLayers; ++l) EXPECT_TRUE(SameImage(e.picLyr[l], saved[l])) << l;
    // The merged icon is rebuilt from the layers, so it is compared in addition to them.
    EXPECT_TRUE(SameImage(e.CurrentIcon().picIcon, e.icons[source].picIcon));
}

TEST_F(Layered, FileIsMagicAndFiveBitmapsJoinedByFourSeparators) {
    PaintLayers();
    const QByteArray file = EncodeLayered(editor, editor.mCurrIcon);
    EXPECT_TRUE(file.startsWith("CCI"));
    EXPECT_EQ(file.mid(3, 2), "BM");
    const QList<QByteArray> parts = SplitLayered(file);
    ASSERT_EQ(parts.size(), 5);
    for (int l = 0; l < Editor::kLayers; ++l)
        EXPECT_EQ(parts[l], EncodeBmp(editor.picLyr[l].GetPicture()));
    // The magic has 3 bytes and the separator 7. Four separators between five bitmaps mean that
    // none follows the last one.
    EXPECT_EQ(file.size(), 3 + 5 * parts[0].size() + 4 * 7);
}

TEST_F(Layered, StoredDocumentSavesItsOwnLayers) {
    Editor& e = editor;
    PaintLayers();
    const std::vector<Surface> painted = WorkingLayers();
    const int first = e.mCurrIcon;
    // The new slot becomes current and its layers take over picLyr. Saving the first document must
    // therefore use its stored layers, not the ones now being edited.
    CreateIconSlot(e, 16);
    ASSERT_TRUE(SaveLayered(e, first, Path("stored.cci")));
    ASSERT_TRUE(OpenLayered(e, Path("stored.cci")));
    for (int l = 0; l < Editor::kLayers; ++l) EXPECT_TRUE(SameImage(e.picLyr[l], painted[l])) << l;
}

TEST_F(Layered, SixteenPixelDocumentOpensAsThirtyTwoAtTheTopLeft) {
    Editor& e = editor;
    CreateIconSlot(e, 16);
    e.picLyr[0].FillBox(0, 0, 15, 15, kBlack);
    e.picLyr[2].SetPixel(15, 15, kWhite);
    ASSERT_TRUE(SaveLayered(e, e.mCurrIcon, Path("small.cci")));
    ASSERT_TRUE(OpenLayered(e, Path("small.cci")));
    EXPECT_EQ(e.CurrentIcon().picIcon.Width(), 32);
    EXPECT_EQ(e.picLyr[0].Width(), 32);
    EXPECT_EQ(e.picLyr[0].GetPixel(15, 15), kBlack);
    // The saved 16x16 area keeps its place at the top left, and columns and rows from 16 on are
    // filled with the transparent colour.
    EXPECT_EQ(e.picLyr[0].GetPixel(16, 0), kTransparent);
    EXPECT_EQ(e.picLyr[0].GetPixel(0, 16), kTransparent);
    // White on layer 2 covers the black of layer 0 in the merged icon.
    EXPECT_EQ(e.CurrentIcon().picIcon.GetPixel(15, 15), kWhite);
    EXPECT_EQ(e.CurrentIcon().picIcon.GetPixel(31, 31), kTransparent);
}

TEST_F(Layered, PixelsSpellingTheSeparatorDoNotCutALayer) {
    Editor& e = editor;
    // Blue, green, red bytes of consecutive pixels spell "&image&".
    e.picLyr[1].SetPixel(0, 31, Rgb('m', 'i', '&'));
    e.picLyr[1].SetPixel(1, 31, Rgb('e', 'g', 'a'));
    e.picLyr[1].SetPixel(2, 31, Rgb('x', 'x', '&'));
    const std::vector<Surface> saved = WorkingLayers();
    const QByteArray file = EncodeLayered(e, e.mCurrIcon);
    // Four occurrences are real separators and the fifth lies inside the pixels of layer 1.
    // Cutting at each match would give six parts instead of five.
    ASSERT_EQ(file.count("&image&"), 5);
    ASSERT_EQ(SplitLayered(file).size(), 5);
    WriteBytes(Path("tricky.cci"), file);
    ASSERT_TRUE(OpenLayered(e, Path("tricky.cci")));
    for (int l = 0; l < Editor::kLayers; ++l) EXPECT_TRUE(SameImage(e.picLyr[l], saved[l])) << l;
}

TEST_F(Layered, ForeignFilesSplitOnTheSeparatorBytes) {
    // The first three bytes are dropped without being compared to the magic. A separator at the
    // very end opens one more, empty part.
    EXPECT_EQ(SplitLayered("XYZa&image&b&image&"), QList<QByteArray>({"a", "b", ""}));
    // Input shorter than the magic still gives one part, an empty one, so callers do not get an
    // empty list.
    EXPECT_EQ(SplitLayered("CC"), QList<QByteArray>({""}));
}

TEST_F(Layered, SplittingStopsAtTheEleventhPart) {
    // Ten parts fill the working layers and an eleventh ends the open, so no more are cut.
    QByteArray file = "CCI";
    for (int i = 0; i < 1000; ++i) file += (i ? "&image&" : "") + QByteArray::number(i);
    const QList<QByteArray> parts = SplitLayered(file);
    // The last part is "10" and not the whole remaining text: it is cut at its separator and
    // everything behind it is dropped.
    ASSERT_EQ(parts.size(), 11);
    EXPECT_EQ(parts.front(), "0");
    EXPECT_EQ(parts.back(), "10");
}

TEST_F(Layered, ABrokenPartOrAnEleventhPartRefusesTheFileAndAddsNothing) {
    Editor& e = editor;
    QByteArray eleven = "CCI";
    // All eleven parts are valid bitmaps, so their number alone is the reason for refusal. In the
    // other file two good parts precede the bad one, which shows that nothing is applied before
    // the whole file has been checked.
    for (int i = 0; i < 11; ++i) eleven += (i ? "&image&" : "") + Bmp(32, Rgb(i, 0, 0));
    WriteBytes(Path("eleven.cci"), eleven);
    WriteBytes(Path("broken.cci"), "CCI" + Bmp(32, kBlack) + "&image&" + Bmp(32, kWhite) +
                                       "&image&not a picture&image&" + Bmp(32, kBlack));
    const size_t before = e.icons.size();
    const Surface layer0 = e.picLyr[0];
    for (const char* name : {"broken.cci", "eleven.cci"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(OpenLayered(e, Path(name)));
        EXPECT_EQ(e.icons.size(), before);
        EXPECT_TRUE(SameImage(e.picLyr[0], layer0));
    }
}

TEST_F(Layered, VisibilityIsNotStored) {
    Editor& e = editor;
    PaintLayers();
    e.layerVisibility[3] = LayerVisibility::Invisible;
    ASSERT_TRUE(SaveLayered(e, e.mCurrIcon, Path("hidden.cci")));
    // The pixels of an invisible layer are saved like those of the others. Both visibilities are
    // then changed, so the checks below can tell the editor's current settings from those at the
    // time of saving.
    const Surface hidden = e.picLyr[3];
    e.layerVisibility[3] = LayerVisibility::Visible;
    e.layerVisibility[2] = LayerVisibility::Invisible;
    ASSERT_TRUE(OpenLayered(e, Path("hidden.cci")));
    EXPECT_TRUE(SameImage(e.picLyr[3], hidden));
    EXPECT_EQ(e.layerVisibility[3], LayerVisibility::Visible);
    EXPECT_EQ(e.layerVisibility[2], LayerVisibility::Invisible);
}

TEST_F(Layered, UnreadableFileAddsNoDocument) {
    // The count is compared as well as the result, since a slot created before the read would stay
    // behind.
    const size_t before = editor.icons.size();
    EXPECT_FALSE(OpenLayered(editor, Path("missing.cci")));
    EXPECT_EQ(editor.icons.size(), before);
}
