/*
 * Runs pictavo-cli's eval and filter commands as separate processes and checks exit status, output
 * text and written pictures. The CliFilter fixture writes one input picture and four small filters
 * into a temporary folder, which is also the program's PICTAVO_HOME. Tests then apply a filter
 * with Filter() and look at single pixels with PixelOf(); refused runs must leave no output file.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "iconfile/icon_reader.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome Cli(const QStringList& args) {
    QProcess process;
    // No shell is involved, so the parentheses and asterisks of an expression reach the program as
    // they are.
    process.start(QStringLiteral(PICTAVO_BINARY_DIR "/pictavo-cli"), args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// (1/3)*3 shows that the quotient is cut to 15 digits before it is used again: 0.333333333333333 *
// 3 = 0.999999999999999, where plain doubles would give 1. A failed expression prints nothing on
// standard output.
TEST(CliEval, PrintsTheValueOrTheReason) {
    struct Case {
        const char* text;
        int status;
        const char* out;
        const char* err;
    } const cases[] = {
        {"1+2*3", 0, "7\n", ""},
        {"(1/3)*3", 0, "0.999999999999999\n", ""},
        {"1E-3", 0, "0.001\n", ""},
        {"blue(0,0)", 0, "-1\n", ""},
        {"2*pi", 1, "", "pictavo-cli: \"pi\" is not a number\n"},
        {"1/0", 1, "", "pictavo-cli: Division by zero\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = Cli({QStringLiteral("eval"), QString::fromLatin1(c.text)});
        EXPECT_EQ(o.status, c.status) << c.text;
        EXPECT_EQ(o.out.toStdString(), c.out) << c.text;
        EXPECT_EQ(o.err.toStdString(), c.err) << c.text;
    }
}

class CliFilter : public testing::Test {
protected:
    void SetUp() override {
        // The icon reader's temp.ico, here and in the command it starts, stays in the test's
        // own folder.
        qputenv("PICTAVO_HOME", dir.path().toUtf8());
        Surface picture(16, 16);
        picture.FillBox(0, 0, 15, 15, Rgb(10, 100, 200));
        // Must follow FillBox, which would paint over it. This one pixel tests that transparency
        // passes through a filter.
        picture.SetPixel(0, 0, kTransparent);
        ASSERT_TRUE(SavePicture(picture.Snapshot(), Path("in.bmp")));
        // On the input colour (10, 100, 200) this gives (245, 155, 55).
        Write("invert", "filter\r\nred=255-red(x,y)\r\ngreen=255-green(x,y)\r\nblue=255-blue(x,y)");
        Write("amount", "filter\r\n#*\r\nuser_input Amount?\r\nred=ui");
        Write("chain", "filter\r\n#*\r\nrun_filter invert\r\nblue=1");
        // Names its sibling without folder or extension, so the program has to find invert.ccf
        // beside chain.ccf.
        Write("broken", "filter\r\nred=1/(x-2)");
    }

    // The variable belongs to the whole test process and would otherwise name a deleted folder in
    // later tests.
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QByteArray& text) {
        QFile file(Path(name + QStringLiteral(".ccf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    Outcome Filter(const QString& filter, const QString& out, const QStringList& extra = {}) {
        return Cli(QStringList{QStringLiteral("filter"), Path(filter + QStringLiteral(".ccf")),
                               Path(QStringLiteral("in.bmp")), Path(out)} +
                   extra);
    }
    // 0xFFFFFFFF reports a file that is missing, unreadable or without pictures. An icon keeps
    // transparency in its mask and a bitmap in the pixel colour; both come back as kTransparent,
    // so one expectation serves both formats.
    Colour PixelOf(const QString& file, int x, int y) {
        Picture p;
        if (file.endsWith(QStringLiteral(".ico"))) {
            const auto info = ReadIconFile(Path(file));
            if (info && info->Count > 0) p = info->Pictures[0];
        } else {
            p = ReadPictureFile(Path(file)).ValueOr({});
        }
        return p.IsEmpty() ? 0xFFFFFFFF : p.Masked(x, y) ? kTransparent : p.Pixel(x, y);
    }

    QTemporaryDir dir;
};

TEST_F(CliFilter, WritesTheFilteredPictureAsBitmapOrIcon) {
    EXPECT_EQ(Filter("invert", "out.bmp").status, 0);
    EXPECT_EQ(PixelOf("out.bmp", 5, 5), Rgb(245, 155, 55));
    EXPECT_EQ(PixelOf("out.bmp", 0, 0), kTransparent);
    EXPECT_EQ(Filter("invert", "out.ico").status, 0);
    EXPECT_EQ(PixelOf("out.ico", 5, 5), Rgb(245, 155, 55));
    EXPECT_EQ(PixelOf("out.ico", 0, 0), kTransparent);
}

TEST_F(CliFilter, AnswersPromptsAndFindsSiblings) {
    EXPECT_EQ(Filter("amount", "a.bmp", {"--ui", "42"}).status, 0);
    // A channel the filter does not assign comes out as 0, so green and blue lose their 100 and
    // 200.
    EXPECT_EQ(PixelOf("a.bmp", 3, 3), Rgb(42, 0, 0));
    // Without --ui the prompt counts as cancelled: the run still succeeds and writes the picture
    // unchanged.
    const Outcome cancelled = Filter("amount", "b.bmp");
    EXPECT_EQ(cancelled.status, 0);
    EXPECT_EQ(PixelOf("b.bmp", 3, 3), Rgb(10, 100, 200));
    EXPECT_EQ(Filter("chain", "c.bmp").status, 0);
    EXPECT_EQ(PixelOf("c.bmp", 3, 3), Rgb(0, 0, 1));  // the invert ran first, then blue=1
}

TEST_F(CliFilter, FailuresWriteNothing) {
    const Outcome broken = Filter("broken", "x.bmp");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err.toStdString(),
              "pictavo-cli: Filter \"broken\" stopped at pixel (2, 0), line 2:\n1/(2-2)\nDivision "
              "by zero\n");
    EXPECT_EQ(Filter("missing", "y.bmp").status, 1);
    EXPECT_EQ(Filter("invert", "z.png").status, 1);
    EXPECT_EQ(
        Cli({QStringLiteral("filter"), Path("invert.ccf"), Path("none.bmp"), Path("w.bmp")}).status,
        1);
    for (const char* name : {"x.bmp", "y.bmp", "z.png", "w.bmp"})
        EXPECT_FALSE(QFile::exists(Path(QString::fromLatin1(name)))) << name;
}

// Opening a named pipe alone would wait for a writer: it is refused at once, as any filter that
// cannot be read.
TEST_F(CliFilter, ANamedPipeIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.ccf")).constData(), 0600), 0);
    const Outcome refused = Filter("fifo", "out.bmp");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.toStdString(),
              "pictavo-cli: Filter \"fifo\" cannot be read: not a regular file\n");
    EXPECT_FALSE(QFile::exists(Path("out.bmp")));
}

// A bitmap of a few bytes claiming 8000 x 4000 palette pixels: refused, not decoded into a
// picture of 32 million pixels (which ended in an abort).
TEST_F(CliFilter, ATinyBitmapClaimingAHugePictureIsRefused) {
    QByteArray bmp("BM");
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    // File size 126, reserved, pixel offset 62, header size 40, then width and height. The sizes
    // agree with the bytes really present; only the dimensions do not, as 8000 x 4000 pixels at 8
    // bits need 32,000,000 bytes and 64 follow.
    for (uint32_t v : {14u + 40 + 8 + 64, 0u, 14u + 40 + 8, 40u, 8000u, 4000u}) put32(v);
    bmp.append("\1\0\x08\0", 4);  // one plane, 8 bits
    // No compression, 64 bytes of pixels, two resolutions, two palette colours used, then the
    // palette itself, black and white.
    for (uint32_t v : {0u, 64u, 0u, 0u, 2u, 0u, 0u, 0xFFFFFFu}) put32(v);
    bmp.append(QByteArray(64, '\1'));
    QFile file(Path("in.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmp);
    // The file object is still in scope when the program starts, so its buffer must be written out
    // here.
    file.close();
    const Outcome refused = Filter("invert", "out.bmp");
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("out.bmp")));
}

}  // namespace
