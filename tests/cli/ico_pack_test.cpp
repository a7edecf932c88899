// pictavo-cli ico-pack and ico-info -v, their icon files checked by icotool and ImageMagick.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "cli_fixture.h"
#include "codec/bytes.h"
#include "codec/ico_format.h"
#include "codec/resample.h"

using namespace pictavo::cli;
using namespace pictavo::test;

namespace {
// Tests save pictures as PNG, pack them with RunCli and inspect the icon in three ways: Listed()
// asks icotool for sizes and depths, PngEntries() looks at the stored bytes, and Entry() has
// ImageMagick decode the pixels. Each test gets its own folder, removed with the fixture.
class IcoPack : public testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }
    QString Png(const QString& name, const RgbaImage& image) {
        SavePng(image, Path(name));
        return Path(name);
    }
    // Each entry as icotool lists it: "WIDTHxHEIGHT DEPTH".
    QStringList Listed(const QString& ico) {
        const Ran run = RunProgram(QStringLiteral("icotool"), {QStringLiteral("-l"), ico});
        QStringList entries;
        static const QRegularExpression line(
            QStringLiteral("--width=(\\d+) --height=(\\d+) --bit-depth=(\\d+)"));
        // Yields one string per listed image in file order, for example "20x20 32". If icotool
        // cannot run, the list is empty and the comparison fails.
        for (auto m = line.globalMatch(QString::fromUtf8(run.out)); m.hasNext();) {
            const auto match = m.next();
            entries << match.captured(1) + 'x' + match.captured(2) + ' ' + match.captured(3);
        }
        return entries;
    }
    // Whether each entry's data is a PNG stream, read from the file's own directory.
    std::vector<bool> PngEntries(const QString& ico) {
        Bytes bytes;
        std::string error;
        IcoDirectory directory;
        std::vector<bool> png;
        // An unreadable file or directory gives an empty list, which equals none of the expected
        // ones.
        if (!ReadFileBytes(ico.toStdString(), kMaxIcoFileBytes, bytes, error) ||
            !ReadIcoDirectory(bytes, directory, error))
            return png;
        // A PNG stream begins with an 8-byte signature, 0x89 then 'P'. The size is tested first so
        // that short data is not read past its end.
        for (const IcoEntry& e : directory.entries)
            png.push_back(e.data.size() > 8 && e.data[0] == 0x89 && e.data[1] == 'P');
        return png;
    }
    // `index` counts from 0 in file order. A wrong `side` gives an empty picture, because the byte
    // count no longer fits.
    RgbaImage Entry(const QString& ico, int index, int side) {
        return ReadWithImageMagick(QStringLiteral("%1[%2]").arg(ico).arg(index), side, side);
    }
    // Nothing but the named files in the test's folder: no output, no temporary file.
    QStringList Files() const { return QDir(mDir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir mDir;
};
}  // namespace

// With no options the form follows the content: soft alpha needs 32 bits, alpha of only 0 and 255
// fits 24 bits with a mask, and the 256 pixel picture is stored as PNG.
TEST_F(IcoPack, EachPictureTakesTheFormItNeeds) {
    const RgbaImage soft = Sample(20, 20, true);
    const RgbaImage hard = Sample(24, 24, false);
    const RgbaImage large = Sample(256, 256, true);
    const QString out = Path(QStringLiteral("out.ico"));
    const Ran run =
        RunCli({QStringLiteral("ico-pack"), out, Png(QStringLiteral("soft.png"), soft),
                Png(QStringLiteral("hard.png"), hard), Png(QStringLiteral("large.png"), large)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, out.toUtf8() + ": 3 images\n");
    EXPECT_EQ(Listed(out), (QStringList{"20x20 32", "24x24 24", "256x256 32"}));
    EXPECT_EQ(PngEntries(out), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Entry(out, 0, 20).pixels, soft.pixels);
    // The 24-bit form drops the colour under transparent pixels, so the expectation is
    // Masked(hard) and not hard itself.
    EXPECT_EQ(Entry(out, 1, 24).pixels, Masked(hard).pixels);
    EXPECT_EQ(Entry(out, 2, 256).pixels, large.pixels);

    const Ran verbose = RunCli({QStringLiteral("ico-info"), QStringLiteral("-v"), out});
    const QStringList lines = QString::fromUtf8(verbose.out).split('\n');
    // The "valid" line, three entries and the empty piece after the last line break. Asserted,
    // because the lines below index into the list.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].endsWith(" decoded 32 bmp")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" decoded 24 bmp")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("2 256 256 0 ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(" decoded 32 png")) << lines[3].toStdString();
}

// Runs the same two pictures through each option. Depth 32 keeps even the colours under alpha 0 of
// `hard`, which the automatic choice would blacken. Depth 24 cuts `soft` at alpha 128: column 12
// has 40 + 84 = 124 and turns transparent, column 13 has 131 and turns opaque.
TEST_F(IcoPack, DepthAndPngOptionsChooseTheForm) {
    const RgbaImage soft = Sample(16, 16, true);
    const RgbaImage hard = Sample(32, 32, false);
    const QString softPng = Png(QStringLiteral("soft.png"), soft);
    const QString hardPng = Png(QStringLiteral("hard.png"), hard);
    struct Case {
        const char* option;
        QStringList listed;
        std::vector<bool> png;
        RgbaImage first;
        RgbaImage second;
    } const cases[] = {
        {"--depth=32", {"16x16 32", "32x32 32"}, {false, false}, soft, hard},
        {"--depth=24", {"16x16 24", "32x32 24"}, {false, false}, Masked(soft), Masked(hard)},
        {"--png", {"16x16 8", "32x32 8"}, {true, true}, soft, hard},
    };
    for (const Case& c : cases) {
        const QString out = Path(QStringLiteral("out.ico"));
        // Splits "--depth=32" into two arguments and leaves "--png" as one. They go after the file
        // names, so options are also accepted at the end.
        const QStringList option = QString::fromLatin1(c.option).split('=');
        const Ran run =
            RunCli(QStringList{QStringLiteral("ico-pack"), out, softPng, hardPng} + option);
        ASSERT_EQ(run.status, 0) << c.option << run.err.toStdString();
        EXPECT_EQ(PngEntries(out), c.png) << c.option;
        // The icotool listing is compared for bitmap entries; PNG entries are judged by their
        // signature and pixels.
        if (!c.png[0]) {
            EXPECT_EQ(Listed(out), c.listed) << c.option;
        }
        EXPECT_EQ(Entry(out, 0, 16).pixels, c.first.pixels) << c.option;
        EXPECT_EQ(Entry(out, 1, 32).pixels, c.second.pixels) << c.option;
    }
}

TEST_F(IcoPack, ThirtyTwoBitEntriesSurviveExtraction) {
    // At 32 pixels wide the last column has alpha 1, so colours that were multiplied by alpha on
    // the way would not come back.
    const RgbaImage soft = Sample(32, 32, true);
    const QString out = Path(QStringLiteral("out.ico"));
    ASSERT_EQ(RunCli({QStringLiteral("ico-pack"), out, Png(QStringLiteral("a.png"), soft)}).status,
              0);
    const Ran run = RunCli(
        {QStringLiteral("ico-extract"), QStringLiteral("--png"), out, Path(QStringLiteral("x"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // A single input file puts its images straight into the output folder, named by their index.
    EXPECT_EQ(ReadWithQt(Path(QStringLiteral("x/0.png"))).pixels, soft.pixels);
}

// The entries follow the order of --sizes. The 16 comes from hand.png, which has exactly that
// size; 256 and 48 have no exact input and are scaled from logo.png, the largest. An input that
// serves neither purpose causes a warning, not a failure.
TEST_F(IcoPack, SizesComeFromExactInputsOrTheLargestOne) {
    const RgbaImage logo = Sample(100, 60, true);  // not square: centred on transparent
    const RgbaImage hand = Sample(16, 16, false);
    const QString out = Path(QStringLiteral("set.ico"));
    const QString unused = Png(QStringLiteral("unused.png"), Sample(20, 20, false));
    const Ran run = RunCli({QStringLiteral("ico-pack"), QStringLiteral("--sizes"),
                            QStringLiteral("256,48,16"), out, Png(QStringLiteral("logo.png"), logo),
                            unused, Png(QStringLiteral("hand.png"), hand)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "pictavo-cli: " + unused.toUtf8() +
                           ": unused: 20x20 is no listed size and not the largest picture\n");
    EXPECT_EQ(PngEntries(out), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Listed(out).mid(1), (QStringList{"48x48 32", "16x16 24"}));
    // The expected pixels come from ResizeToSquare itself, so these lines prove which picture and
    // size were taken, not how good the scaling is.
    EXPECT_EQ(Entry(out, 0, 256).pixels, ResizeToSquare(logo, 256).pixels);
    EXPECT_EQ(Entry(out, 1, 48).pixels, ResizeToSquare(logo, 48).pixels);
    EXPECT_EQ(Entry(out, 2, 16).pixels, Masked(hand).pixels);
}

TEST_F(IcoPack, TheTransparentColourOfBitmapsIsAlphaZero) {
    // RGB32 has no alpha, so transparency can come only from the colour (0, 128, 128). The marked
    // pixel is off the diagonal and off centre, so swapped axes or a flipped picture would show.
    QImage bitmap(16, 16, QImage::Format_RGB32);
    bitmap.fill(qRgb(200, 10, 10));
    bitmap.setPixel(3, 4, qRgb(0, 128, 128));
    ASSERT_TRUE(bitmap.save(Path(QStringLiteral("a.bmp")), "BMP"));
    const QString out = Path(QStringLiteral("out.ico"));
    ASSERT_EQ(RunCli({QStringLiteral("ico-pack"), out, Path(QStringLiteral("a.bmp"))}).status, 0);
    const RgbaImage entry = Entry(out, 0, 16);
    // Asserted before At(), since a failed read gives a picture without pixels.
    ASSERT_FALSE(entry.IsEmpty());
    EXPECT_EQ(entry.At(3, 4).a, 0);
    EXPECT_EQ(entry.At(4, 4), (Rgba{200, 10, 10, 255}));
}

TEST_F(IcoPack, BadInputIsRefusedAndNothingIsWritten) {
    const QString square = Png(QStringLiteral("square.png"), Sample(16, 16, false));
    const QString flat = Png(QStringLiteral("flat.png"), Sample(20, 10, false));
    const QString huge = Png(QStringLiteral("huge.png"), Sample(300, 300, false));
    // 65 different sizes, each within 1 to 256, so that their number alone is at fault.
    QStringList many;
    for (int side = 1; side <= 65; ++side) many << QString::number(side);
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    } const cases[] = {
        {{huge}, 1, "huge.png: 300x300 is over 256 pixels a side"},
        {{square, flat}, 1, "flat.png: 20x10 is not square"},
        {{QStringLiteral("--sizes"), QString(), square}, 64, "--sizes needs a list of sizes"},
        {{QStringLiteral("--sizes"), QStringLiteral("16,0"), square}, 64, "\"0\" is not a size"},
        {{QStringLiteral("--sizes"), QStringLiteral("257"), square}, 64, "\"257\" is not a size"},
        {{QStringLiteral("--sizes"), many.join(','), square}, 64, "65 images"},
        {{QStringLiteral("--depth"), QStringLiteral("8"), square}, 64, "--depth is 24 or 32"},
        {{Path(QStringLiteral("missing.png"))}, 1, "missing.png: cannot be read"},
        {{Path(QStringLiteral("square.png")) + "x"}, 1, "square.pngx: cannot be read"},
    };
    // Taken after the inputs are saved. Comparing the whole listing after each run also catches a
    // temporary file left behind, not just out.ico.
    const QStringList before = Files();
    for (const Case& c : cases) {
        const Ran run = RunCli(
            QStringList{QStringLiteral("ico-pack"), Path(QStringLiteral("out.ico"))} + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_EQ(Files(), before) << c.message;
    }
    // A picture that is no picture at all names itself too.
    QFile text(Path(QStringLiteral("notes.png")));
    // The name ends in .png but the content is plain text, so the refusal has to come from
    // decoding.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const Ran run = RunCli({QStringLiteral("ico-pack"), Path(QStringLiteral("out.ico")),
                            Path(QStringLiteral("notes.png"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("notes.png: not a picture")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out.ico"))));
}
