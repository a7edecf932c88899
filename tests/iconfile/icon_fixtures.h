#pragma once

// Helpers shared by the icon-file tests: a temporary app folder, hand-made icon bytes, and the
// other tools (icotool, ImageMagick's convert) run as separate programs.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "picture/picture.h"

namespace pictavo::test {

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Each test gets a fresh temporary folder that is also the app folder (PICTAVO_HOME), so that
// temp.ico lands there.
class IconFileTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString Path(const QString& name) const { return mDir.filePath(name); }
    QString TempIco() const { return Path(QStringLiteral("temp.ico")); }

    QTemporaryDir mDir;

private:
    QByteArray mOldHome;
};

struct ToolResult {
    int exitCode = -1;  // -1 when the program could not start or crashed
    QByteArray out;
    QByteArray err;
};
ToolResult RunTool(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Hand-made icon files: a header, directory entries, image data.
QByteArray IconHeader(uint16_t type, uint16_t count);
QByteArray DirEntry(uint8_t width, uint8_t height, uint8_t colours, uint32_t bytesInRes,
                    uint32_t offset);
// A one-image icon file whose image data follows the directory at once.
QByteArray OneImageIcon(uint8_t width, uint8_t height, const QByteArray& image);

// A BMP-style icon image assembled from its parts, exactly as given (nothing is checked).
struct Dib {
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;  // the header's field: twice the image's height
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    QByteArray palette;
    QByteArray bits;
    QByteArray mask;
    QByteArray Bytes() const;
};

// A picture of w x h with a varied pattern of `colours` colours, black the first of them and
// none equal to kTransparent (tools that make palettes give masked pixels black), and every
// pixel for which `clear` (x, y) holds masked.
Picture Pattern(int w, int h, int colours, bool (*clear)(int x, int y));

// Saves a picture as a PNG whose masked pixels have alpha 0 (or the alpha of `alpha`, when
// given, for every pixel).
void SavePng(const Picture& picture, const QString& path, const std::vector<uint8_t>& alpha = {});

// ImageMagick's decoding of image `index` of a file, as RGBA bytes row by row.
QByteArray ImageMagickRgba(const QString& path, int index);

// Expects `picture` to equal ImageMagick's decoding of image `index` of `path`: a pixel is
// masked exactly where ImageMagick's alpha is below 128, and unmasked pixels have its colour.
void ExpectSameAsImageMagick(const Picture& picture, const QString& path, int index);

}  // namespace pictavo::test
