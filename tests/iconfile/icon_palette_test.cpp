#include <gtest/gtest.h>

#include "document/icon_documents.h"
// icon_fixtures.h before documents_fixture.h: its testing::Test means ::testing, which
// pictavo::testing would hide.
#include "iconfile/icon_fixtures.h"

#include "iconfile/documents_fixture.h"
#include "iconfile/icon_palette.h"

using namespace pictavo;

namespace {

class IconPalette : public pictavo::testing::DocumentsTest {
protected:
    // A 16x16 icon file of `bitCount` bits with `paletteSize` palette entries (i, 0, 255 - i).
    QString IconFile(const QString& name, int bitCount, int paletteSize) {
        test::Dib dib;
        dib.width = 16;
        dib.height = 32;
        dib.bitCount = uint16_t(bitCount);
        for (int i = 0; i < paletteSize; ++i)
            dib.palette.append(char(255 - i)).append('\0').append(char(i)).append('\0');
        dib.bits = QByteArray(16 * ((16 * bitCount + 31) / 32 * 4), '\0');
        dib.mask = QByteArray(16 * 4, '\0');
        const QString path = Path(name);
        WriteBytes(path, test::OneImageIcon(16, 16, dib.Bytes()));
        return path;
    }
    // The current icon shows a white pixel and a red one, and names `path`.
    void UseIconNamed(const QString& path) {
        Surface& icon = editor.CurrentIcon().picIcon;
        icon.SetPixel(3, 0, kWhite);
        icon.SetPixel(1, 2, Rgb(255, 0, 0));
        icon.Tag = path;
    }
};

TEST_F(IconPalette, EightBitFileShowsAllItsPaletteEntries) {
    UseIconNamed(IconFile("eight.ico", 8, 256));
    const std::vector<Colour> colours = CurrentIconPalette(editor);
    ASSERT_EQ(colours.size(), 256u);
    EXPECT_EQ(colours[0], Rgb(0, 0, 255));
    EXPECT_EQ(colours[255], Rgb(255, 0, 0));
}

TEST_F(IconPalette, ThirtyTwoBitAndOneBitFilesShowAnEmptyPalette) {
    UseIconNamed(IconFile("deep.ico", 32, 0));
    EXPECT_TRUE(CurrentIconPalette(editor).empty());
    UseIconNamed(IconFile("mono.ico", 1, 2));
    EXPECT_TRUE(CurrentIconPalette(editor).empty());
}

TEST_F(IconPalette, WithoutAReadablePaletteTheIconsColoursAreCollected) {
    const std::vector<Colour> collected{kBlack, kWhite, Rgb(255, 0, 0)};
    UseIconNamed(IconFile("true.ico", 24, 0));
    EXPECT_EQ(CurrentIconPalette(editor), collected);
    UseIconNamed(QStringLiteral("无标题"));
    EXPECT_EQ(CurrentIconPalette(editor), collected);
    // The first document's "untitled", a bitmap and a missing file name no icon file.
    UseIconNamed(QStringLiteral("untitled"));
    EXPECT_EQ(CurrentIconPalette(editor), collected);
    WriteBytes(Path("picture.bmp"), "BM not an icon");
    UseIconNamed(Path("picture.bmp"));
    EXPECT_EQ(CurrentIconPalette(editor), collected);
    UseIconNamed(Path("gone.ico"));
    EXPECT_EQ(CurrentIconPalette(editor), collected);
}

TEST_F(IconPalette, NoDocumentShownGivesBlackAlone) {
    UseIconNamed(IconFile("eight.ico", 8, 256));
    editor.canvasVisible = false;
    EXPECT_EQ(CurrentIconPalette(editor), std::vector<Colour>{kBlack});
}

}  // namespace
