// pictavo-cli's icon commands, run as the program itself, without a display.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "iconfile/icon_fixtures.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
// The mask given to Pattern: the 4x4 block at the top left, so (0,0) is transparent and (4,4) is
// the first diagonal pixel outside it.
bool Corner(int x, int y) {
    return x < 4 && y < 4;
}

// Adds to IconFileTest a way to run the program and a standard input of three images. Expected
// files are built with the icon writer's own functions, and results are compared as exact text, as
// bytes or through the readers. Exit statuses are 0 for success, 1 for an unreadable or refused
// file, 2 for a file that is no icon and 64 for wrong usage.
class PictavoCli : public IconFileTest {
protected:
    ToolResult Cli(const QStringList& arguments) {
        // Without the display variables the program cannot lean on the desktop the tests run in,
        // and no inherited Qt platform choice can hide that. PICTAVO_HOME keeps its working files
        // in the test's folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("PICTAVO_HOME"), mDir.path());
        return RunTool(QStringLiteral(PICTAVO_BINARY_DIR "/pictavo-cli"), arguments, environment);
    }

    // A file of a 16, a 32 and a 48 pixel image, the 32 one undecodable.
    QString ThreeImageFile() {
        QByteArray broken = EncodeIconImage(Pattern(32, 32, 3, nullptr));
        // Offset 14 follows the header size, width, height and planes (4 + 4 + 4 + 2 bytes). A
        // depth of 7 does not exist, so decoding fails while the directory entry stays correct.
        broken[14] = 7;  // bit count
        const QString path = Path(QStringLiteral("three.ico"));
        WriteBytes(path, EncodeIconSet({{16, 16, EncodeIconImage(Pattern(16, 16, 4, Corner))},
                                        {32, 32, broken},
                                        {48, 48, EncodeIconImage(Pattern(48, 48, 4, nullptr))}}));
        return path;
    }
};
}  // namespace

TEST_F(PictavoCli, HelpListsTheCommands) {
    const ToolResult r = Cli({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* command :
         {"ico-info [-v] FILE...", "ico-extract [--png] FILE... DIR", "ico-pack OUT.ico IN..."})
        EXPECT_TRUE(r.out.contains(command)) << command;
}

TEST_F(PictavoCli, UnknownCommandsAndWrongArgumentsAreUsageErrors) {
    ToolResult r = Cli({QStringLiteral("ico-frobnicate")});
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_TRUE(r.err.contains("unknown command \"ico-frobnicate\""));
    r = Cli({QStringLiteral("ico-info")});
    EXPECT_EQ(r.exitCode, 64);
    EXPECT_TRUE(r.err.contains("usage: pictavo-cli ico-info [-v] FILE"));
    EXPECT_EQ(Cli({}).exitCode, 64);
}

TEST_F(PictavoCli, IcoInfoListsTheDirectory) {
    const ToolResult r = Cli({QStringLiteral("ico-info"), ThreeImageFile()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Columns are index, width, height, a zero, data size and offset. The data starts at 6 + 3 *
    // 16 = 54. A 16 pixel image takes 40 header bytes, 768 of colour and 64 of mask, 872 in all,
    // so the next begins at 926. Mask rows are padded to 4 bytes: 48 pixels take 8 bytes a row,
    // giving 40 + 6912 + 384 = 7336.
    EXPECT_EQ(r.out,
              "valid 3\n"
              "0 16 16 0 872 54 decoded\n"
              "1 32 32 0 3240 926 undecoded\n"
              "2 48 48 0 7336 4166 decoded\n");
    EXPECT_FALSE(QFile::exists(TempIco()));
}

TEST_F(PictavoCli, IcoInfoPrintsWidthByteZeroAs256) {
    const QString path = Path(QStringLiteral("zero.ico"));
    // The directory stores a side in one byte, which cannot hold 256, so 0 stands for it. The
    // entry has no data and is therefore undecoded, yet the file still counts as valid.
    WriteBytes(path, IconHeader(1, 1) + DirEntry(0, 0, 0, 0, 0));
    const ToolResult r = Cli({QStringLiteral("ico-info"), path});
    EXPECT_EQ(r.out, "valid 1\n0 256 256 0 0 0 undecoded\n");
}

TEST_F(PictavoCli, IcoInfoExitStatuses) {
    const QString bmp = Path(QStringLiteral("a.bmp"));
    ASSERT_TRUE(SavePicture(Pattern(4, 4, 2, nullptr), bmp));
    ToolResult r = Cli({QStringLiteral("ico-info"), bmp});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "invalid\n");
    r = Cli({QStringLiteral("ico-info"), Path(QStringLiteral("missing.ico"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("missing.ico: cannot be read")) << r.err.toStdString();
    const QString cut = Path(QStringLiteral("cut.ico"));
    // The header promises two entries and one follows: 6 + 16 = 22 bytes where 38 are needed.
    WriteBytes(cut, IconHeader(1, 2) + DirEntry(16, 16, 0, 0, 0));
    r = Cli({QStringLiteral("ico-info"), cut});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("the directory is cut short")) << r.err.toStdString();
}

TEST_F(PictavoCli, IcoExtractWritesTheDecodableImagesAsDocumentsShowThem) {
    // Neither folder exists yet, so the command must create the whole path.
    const QString out = Path(QStringLiteral("out/sub"));
    const ToolResult r = Cli({QStringLiteral("ico-extract"), ThreeImageFile(), out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Files keep the index of their directory entry, so skipping the broken image leaves a gap
    // instead of renumbering. An undecodable image does not change the exit status.
    EXPECT_EQ(r.out, (out + "/0.bmp\n" + out + "/2.bmp\n").toUtf8());
    EXPECT_FALSE(QFile::exists(out + "/1.bmp"));
    const Picture first = ReadPictureFile(out + "/0.bmp").ValueOr({});
    // Asserted because an unreadable file gives an empty picture, whose pixels must not be read.
    ASSERT_EQ(first.Width(), 16);
    // A bitmap has no mask, so masked pixels are written in the transparent colour.
    EXPECT_EQ(first.Pixel(0, 0), kTransparent);
    EXPECT_EQ(first.Pixel(4, 4), Pattern(16, 16, 4, nullptr).Pixel(4, 4));
    EXPECT_EQ(ReadPictureFile(out + "/2.bmp").ValueOr({}).Width(), 48);

    const QString bmp = Path(QStringLiteral("a.bmp"));
    ASSERT_TRUE(SavePicture(Pattern(4, 4, 2, nullptr), bmp));
    const ToolResult notIcon = Cli({QStringLiteral("ico-extract"), bmp, out});
    EXPECT_EQ(notIcon.exitCode, 2);
    EXPECT_TRUE(notIcon.err.contains("not an icon file"));
}

// Packs one input of each kind: a PNG with alpha, a bitmap with the transparent colour and an
// icon. Of the icon's two images only the 48 pixel one goes in.
TEST_F(PictavoCli, IcoPackWritesEveryInputInOrderWithItsMask) {
    const Picture png = Pattern(32, 32, 6, Corner);
    SavePng(png, Path(QStringLiteral("a.png")));
    // A bitmap whose transparent-coloured pixels become mask bits.
    std::vector<Colour> pixels = Pattern(16, 16, 3, nullptr).Pixels();
    pixels[0] = kTransparent;
    ASSERT_TRUE(SavePicture(Picture(16, 16, pixels), Path(QStringLiteral("b.bmp"))));
    const Picture ico = Pattern(48, 48, 5, Corner);
    WriteBytes(Path(QStringLiteral("c.ico")),
               EncodeIconSet({{48, 48, EncodeIconImage(ico)}, {16, 16, EncodeIconImage(png)}}));
    const QString out = Path(QStringLiteral("packed.ico"));
    const ToolResult r = Cli({QStringLiteral("ico-pack"), out, Path(QStringLiteral("a.png")),
                              Path(QStringLiteral("b.bmp")), Path(QStringLiteral("c.ico"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Compares the whole file byte by byte, so the order of entries, the offsets and the padding
    // are fixed as well as the pixels.
    EXPECT_EQ(ReadBytes(out), EncodeIconSet({{32, 32, EncodeIconImage(png)},
                                             {16, 16, EncodeIconImage(Picture(16, 16, pixels))},
                                             {48, 48, EncodeIconImage(ico)}}));
    const auto info = ReadIconFile(out);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 3);
    EXPECT_TRUE(info->Pictures[0].Masked(0, 0));
    // The pixel that carried the transparent colour is now a mask bit, and its neighbour is not.
    EXPECT_TRUE(info->Pictures[1].Masked(0, 0));
    EXPECT_FALSE(info->Pictures[1].Masked(1, 0));
}

TEST_F(PictavoCli, IcoPackRefusesPicturesNotSquareAndWritesNothing) {
    // The good picture comes first, so an icon written before all inputs were checked would show
    // up here.
    SavePng(Pattern(16, 16, 3, nullptr), Path(QStringLiteral("ok.png")));
    SavePng(Pattern(20, 30, 3, nullptr), Path(QStringLiteral("odd.png")));
    const QString out = Path(QStringLiteral("packed.ico"));
    const ToolResult r = Cli({QStringLiteral("ico-pack"), out, Path(QStringLiteral("ok.png")),
                              Path(QStringLiteral("odd.png"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("odd.png: 20x30 is not square")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    const ToolResult unreadable =
        Cli({QStringLiteral("ico-pack"), out, Path(QStringLiteral("missing.png"))});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.err.contains("missing.png"));
    EXPECT_FALSE(QFile::exists(out));
}

// The missing file stands between two good ones, so the last shows that work goes on after a
// failure, while the exit status still reports it.
TEST_F(PictavoCli, ManyFilesRunInOneCallAndABadOneStopsNothing) {
    const QString three = ThreeImageFile();
    QDir().mkpath(Path(QStringLiteral("again")));
    // Same base name in another folder, which makes the two inputs compete for one output folder
    // name.
    const QString same = Path(QStringLiteral("again/three.ico"));
    QFile::copy(three, same);
    const QString missing = Path(QStringLiteral("missing.ico"));

    const ToolResult info = Cli({QStringLiteral("ico-info"), three, missing, same});
    EXPECT_EQ(info.exitCode, 1);
    const QByteArray block =
        "valid 3\n0 16 16 0 872 54 decoded\n1 32 32 0 3240 926 undecoded\n"
        "2 48 48 0 7336 4166 decoded\n";
    // With several files each block gets a heading with its path, and a blank line separates
    // blocks. The missing file keeps its heading but has no block.
    EXPECT_EQ(info.out, (three + ":\n").toUtf8() + block + "\n" + (missing + ":\n\n").toUtf8() +
                            (same + ":\n").toUtf8() + block);
    EXPECT_TRUE(info.err.contains("missing.ico: cannot be read")) << info.err.toStdString();

    const QString out = Path(QStringLiteral("out"));
    const ToolResult extract = Cli({QStringLiteral("ico-extract"), three, missing, same, out});
    EXPECT_EQ(extract.exitCode, 1);
    // Each of several inputs gets a folder of its own, named after the file; the second "three"
    // becomes "three-2" so that it does not overwrite the first.
    EXPECT_EQ(extract.out, (out + "/three/0.bmp\n" + out + "/three/2.bmp\n" + out +
                            "/three-2/0.bmp\n" + out + "/three-2/2.bmp\n")
                               .toUtf8());
    EXPECT_TRUE(extract.err.contains("missing.ico: cannot be read"));
    EXPECT_FALSE(QFileInfo::exists(out + "/missing"));
    // One path is not enough: the last argument is the output folder, which leaves no input file.
    EXPECT_EQ(Cli({QStringLiteral("ico-extract"), QStringLiteral("--png"), three}).exitCode, 64);
}

TEST_F(PictavoCli, IcoExtractPngKeepsMaskAndAlpha) {
    // A 32-bit image with alpha 77 and 255, a 24-bit one with a mask, a PNG with alpha 200.
    Dib alpha;
    alpha.width = 2;
    // An icon's bitmap header counts colour rows and mask rows together, so 2 here means one row
    // of pixels, matching the 2x1 directory entry below.
    alpha.height = 2;
    alpha.bitCount = 32;
    alpha.bits = QByteArray::fromHex("0a141e4d28323cff");  // blue, green, red, alpha
    // One mask row of two bits, padded to 4 bytes. All bits are clear, so transparency comes from
    // the alpha bytes alone.
    alpha.mask = QByteArray(4, '\0');
    const QString png = Path(QStringLiteral("p.png"));
    // One alpha value per pixel, 16 * 16 = 256 of them.
    SavePng(Pattern(16, 16, 3, nullptr), png, std::vector<uint8_t>(256, 200));
    const QString path = Path(QStringLiteral("mixed.ico"));
    WriteBytes(path, EncodeIconSet({{2, 1, alpha.Bytes()},
                                    {16, 16, EncodeIconImage(Pattern(16, 16, 4, Corner))},
                                    {16, 16, ReadBytes(png)}}));
    const QString out = Path(QStringLiteral("out"));
    const ToolResult r = Cli({QStringLiteral("ico-extract"), QStringLiteral("--png"), path, out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (out + "/0.png\n" + out + "/1.png\n" + out + "/2.png\n").toUtf8());

    const QImage first(out + "/0.png");
    ASSERT_TRUE(first.hasAlphaChannel());
    // The bytes 0a 14 1e 4d are blue 10, green 20, red 30 and alpha 77, so the order of the
    // channels is checked along with the alpha.
    EXPECT_EQ(first.pixel(0, 0), qRgba(30, 20, 10, 77));
    EXPECT_EQ(first.pixel(1, 0), qRgba(60, 50, 40, 255));
    const QImage second(out + "/1.png");
    // The 24-bit image has no alpha of its own; its mask supplies the 0 here and full opacity at
    // (5,5).
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0);
    EXPECT_EQ(second.pixel(5, 5), ToQRgb(Pattern(16, 16, 4, nullptr).Pixel(5, 5)));
    EXPECT_EQ(qAlpha(QImage(out + "/2.png").pixel(3, 3)), 200);
}
