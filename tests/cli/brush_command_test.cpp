/*
 * Starts the built pictavo-cli with its brush command and judges it from outside, by exit status,
 * error text and the pixels it wrote. SetUp fills a temporary folder with a plain 16x16 picture, a
 * 20x20 one and three brush files; Brush() runs the program on them and PixelOf() reads the result
 * back. The statuses expected here are 0 for success, 1 for a file that is refused and 64 for
 * wrong arguments.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "picture/bmp_codec.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {

struct Outcome {
    int status = -1;
    QString err;
};

class CliBrush : public testing::Test {
protected:
    void SetUp() override {
        Surface picture(16, 16);
        picture.FillBox(0, 0, 15, 15, Rgb(10, 100, 200));
        ASSERT_TRUE(SavePicture(picture.Snapshot(), Path("in.bmp")));
        ASSERT_TRUE(SavePicture(Surface(20, 20).Snapshot(), Path("odd.bmp")));
        Write("dot.ccp", "draw\r\ndot x2,y2\r\n<pre>.........................</pre>\r\n");
        Write("frame.ccb", "BOX\r\nbox x1,y1,x2,y2,rgb(255|0|0)\r\n");
        Write("none.ccp", "pen\r\ndot x2,y2\r\n");
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Returns void because ASSERT_TRUE needs that. The file closes as it leaves scope, so its
    // bytes are on disk before the program starts.
    void Write(const QString& name, const QByteArray& text) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    Outcome Brush(const QStringList& args) {
        QProcess process;
        QStringList all{QStringLiteral("brush")};
        // An argument with a dot is taken as a file name and moved into the test's folder; "2,3",
        // "--from" and "right" pass unchanged. A coordinate written with a dot would become a
        // path.
        for (const QString& a : args) all << (a.contains(QLatin1Char('.')) ? Path(a) : a);
        process.start(QStringLiteral(PICTAVO_BINARY_DIR "/pictavo-cli"), all);
        process.waitForFinished(30000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }
    int64_t PixelOf(const QString& bmp, int x, int y) {
        Surface s(0, 0);
        s.SetAutoSize(true);
        if (!s.LoadPicture(Path(bmp))) return -2;
        return s.GetPixel(x, y);
    }

    QTemporaryDir dir;
};

TEST_F(CliBrush, PenRunsAtThePressAndAtTheEndPoint) {
    const Outcome o = Brush(
        {"dot.ccp", "in.bmp", "out.bmp", "--from", "2,3", "--to", "9,4", "--button", "right"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_EQ(PixelOf("out.bmp", 2, 3), kWhite);
    EXPECT_EQ(PixelOf("out.bmp", 9, 4), kWhite);
    // A straight line from (2,3) to (9,4) passes x = 5 at y = 3 + 3/7, which rounds to 3. The old
    // colour there shows that the points between press and end are not painted.
    EXPECT_EQ(PixelOf("out.bmp", 5, 3), Rgb(10, 100, 200));
}

TEST_F(CliBrush, BoxRunsOnceAtTheReleaseAndWritesAnIconByDefault) {
    // The drag runs backwards, from (5,4) to (1,1), and must give the same frame: (5,2) is on its
    // right edge, (3,2) inside it and untouched.
    Outcome o = Brush({"frame.ccb", "in.bmp", "out.bmp", "--to", "1,1", "--from", "5,4"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_EQ(PixelOf("out.bmp", 1, 1), Rgb(255, 0, 0));
    EXPECT_EQ(PixelOf("out.bmp", 5, 2), Rgb(255, 0, 0));
    EXPECT_EQ(PixelOf("out.bmp", 3, 2), Rgb(10, 100, 200));
    o = Brush({"frame.ccb", "in.bmp", "out.icon", "--from", "1,1", "--to", "5,4"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    QFile icon(Path("out.icon"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    // The explicit length is needed, as a plain C string would end at its first zero byte.
    EXPECT_TRUE(icon.read(4) == QByteArray("\0\0\1\0", 4));
}

TEST_F(CliBrush, RefusalsSayWhy) {
    struct Case {
        QStringList args;
        int status;
        const char* reason;
    } const cases[] = {
        {{"none.ccp", "in.bmp", "o.bmp", "--from", "1,1", "--to", "2,2"},
         1,
         "not a brush (it begins with neither \"draw\" nor \"box\")"},
        {{"missing.ccp", "in.bmp", "o.bmp", "--from", "1,1", "--to", "2,2"}, 1, "cannot be read"},
        {{"dot.ccp", "odd.bmp", "o.bmp", "--from", "1,1", "--to", "2,2"},
         1,
         "Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标"},
        {{"dot.ccp", "in.bmp", "o.bmp", "--from", "1;1", "--to", "2,2"}, 64, "usage:"},
        {{"dot.ccp", "in.bmp", "o.bmp", "--from", "1,1", "--to", "2,2", "--button", "mid"},
         64,
         "usage:"},
    };
    for (const Case& c : cases) {
        const Outcome o = Brush(c.args);
        EXPECT_EQ(o.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.reason))) << o.err.toStdString();
    }
    // The cases share one output name, so a single check after the loop covers them.
    EXPECT_FALSE(QFile::exists(Path("o.bmp")));
}

TEST_F(CliBrush, BrushFileOverTheLimitIsRefused) {
    // 6 + 65536 = 65542 bytes, just over the limit. The text begins with a valid "draw", so the
    // size is what gets it refused.
    Write("big.ccp", "draw\r\n" + QByteArray(64 * 1024, ' '));
    const Outcome o = Brush({"big.ccp", "in.bmp", "o.bmp", "--from", "1,1", "--to", "2,2"});
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains(QStringLiteral("too large for a brush (over 64 KB)")))
        << o.err.toStdString();
}

}  // namespace
