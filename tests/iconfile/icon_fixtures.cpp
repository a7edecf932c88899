/*
 * Builds icon files byte by byte, draws test pictures, and checks decoded pictures against
 * ImageMagick. A Dib turns into image bytes, which OneImageIcon wraps in a header and one
 * directory entry. For the comparison, an outside tool run through RunTool turns the same file
 * into raw RGBA, which is then matched pixel by pixel. The test class points PICTAVO_HOME at a
 * temporary folder while a test runs.
 */
#include "icon_fixtures.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include "picture/byte_order.h"

namespace pictavo::test {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // A short write fails here too, not just a file that can't be opened.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void IconFileTest::SetUp() {
    ASSERT_TRUE(mDir.isValid());
    // Saved before it is overwritten, so that TearDown can put it back.
    mOldHome = qgetenv("PICTAVO_HOME");
    qputenv("PICTAVO_HOME", mDir.path().toLocal8Bit());
}

void IconFileTest::TearDown() {
    // An unset variable and an empty one both read as empty here, so either ends up unset.
    if (mOldHome.isEmpty())
        qunsetenv("PICTAVO_HOME");
    else
        qputenv("PICTAVO_HOME", mOldHome);
}

ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolResult result;
    // The wait also fails when the program can't be started. In these cases exitCode keeps the
    // value ToolResult starts with, and the output so far is still collected.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed process to end before its output is read and the QProcess is
        // destroyed.
        process.waitForFinished();
    } else {
        result.exitCode = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray IconHeader(uint16_t type, uint16_t count) {
    QByteArray out;
    AppendU16(out, 0);
    AppendU16(out, type);
    AppendU16(out, count);
    return out;
}

// The sizes are single bytes, and the icon format writes 256 as 0.
QByteArray DirEntry(uint8_t width, uint8_t height, uint8_t colours, uint32_t bytesInRes,
                    uint32_t offset) {
    QByteArray out;
    out.append(char(width)).append(char(height)).append(char(colours)).append('\0');
    // One 32-bit zero fills both 16-bit fields.
    AppendU32(out, 0);  // planes, bit count
    AppendU32(out, bytesInRes);
    AppendU32(out, offset);
    return out;
}

QByteArray OneImageIcon(uint8_t width, uint8_t height, const QByteArray& image) {
    // The image starts at byte 22, after 6 bytes of header and 16 of directory entry.
    return IconHeader(1, 1) + DirEntry(width, height, 0, uint32_t(image.size()), 22) + image;
}

// The fields written here come to 40 bytes whatever headerSize says, and height goes out as given,
// so a caller counts the mask rows in it.
QByteArray Dib::Bytes() const {
    QByteArray out;
    AppendU32(out, headerSize);
    AppendU32(out, uint32_t(width));
    AppendU32(out, uint32_t(height));
    AppendU16(out, 1);
    AppendU16(out, bitCount);
    AppendU32(out, compression);
    // The size covers the pixels and the mask but not the palette.
    AppendU32(out, uint32_t(bits.size() + mask.size()));
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU32(out, coloursUsed);
    AppendU32(out, 0);
    return out + palette + bits + mask;
}

Picture Pattern(int w, int h, int colours, bool (*clear)(int x, int y)) {
    std::vector<Colour> pixels(size_t(w) * h);
    std::vector<bool> mask(pixels.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Mixes stripes, bands and a product so that neighbours often differ. With 16 colours,
            // (4, 3) gives 1 + 7 + 12 = 20, so k is 4 and the colour Rgb(159, 163, 108).
            const int k = (x / 3 + 7 * (y / 2) + x * y) % colours;
            pixels[size_t(y) * w + x] =
                k == 0 ? kBlack : Rgb(37 * k + 11, 255 - 23 * k, (91 * k) % 256);
            // A null clear leaves every pixel unmasked.
            mask[size_t(y) * w + x] = clear && clear(x, y);
        }
    }
    return Picture(w, h, std::move(pixels), std::move(mask));
}

void SavePng(const Picture& picture, const QString& path, const std::vector<uint8_t>& alpha) {
    // This format isn't premultiplied, so a transparent pixel keeps its colour.
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.Pixel(x, y);
            // A given alpha replaces the mask and needs one value per pixel, row by row.
            const int a = alpha.empty() ? (picture.Masked(x, y) ? 0 : 255)
                                        : alpha[size_t(y) * picture.Width() + x];
            image.setPixel(x, y, qRgba(RedByte(c), GreenByte(c), BlueByte(c), a));
        }
    }
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

QByteArray ImageMagickRgba(const QString& path, int index) {
    // The index in the name keeps the outputs of several images from one file apart.
    const QString out = path + QStringLiteral(".%1.rgba").arg(index);
    const ToolResult r =
        RunTool(QStringLiteral("convert"),
                {QStringLiteral("%1[%2]").arg(path).arg(index), QStringLiteral("-depth"),
                 QStringLiteral("8"), QStringLiteral("rgba:") + out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return ReadBytes(out);
}

void ExpectSameAsImageMagick(const Picture& picture, const QString& path, int index) {
    ASSERT_FALSE(picture.IsEmpty());
    const QByteArray rgba = ImageMagickRgba(path, index);
    // Four bytes per pixel. This also stops the test when the conversion gave nothing, before the
    // loop reads past the end.
    ASSERT_EQ(rgba.size(), qsizetype(4) * picture.Width() * picture.Height());
    int differences = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const auto* p = reinterpret_cast<const uint8_t*>(rgba.constData()) +
                            4 * (size_t(y) * picture.Width() + x);
            const bool masked = p[3] < 128;
            // Where both sides are masked the colours aren't compared, since they don't show.
            const bool same = picture.Masked(x, y) == masked &&
                              (masked || picture.Pixel(x, y) == Rgb(p[0], p[1], p[2]));
            // Just the first five differences are printed, but the count goes on for the total
            // below.
            if (!same && ++differences <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": ours " << std::hex
                              << picture.Pixel(x, y) << (picture.Masked(x, y) ? " masked" : "")
                              << ", ImageMagick's r " << int(p[0]) << " g " << int(p[1]) << " b "
                              << int(p[2]) << " a " << int(p[3]);
            }
        }
    }
    EXPECT_EQ(differences, 0) << path.toStdString() << "[" << index << "]";
}

}  // namespace pictavo::test
