/*
 * Checks reading of icon files by building bytes in memory, writing them to a test folder and
 * comparing what comes back. A file that opens but is no icon gives a result whose Valid is false,
 * while an unreadable file or a directory cut too early gives an error, so tests check the result
 * before they look at Valid. Reading also leaves a one-image file at TempIco(), which several
 * tests compare byte for byte. The expected input comes from the project's own encoder, so a
 * layout change in the writer shows up here too.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "icon_fixtures.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "picture/bmp_codec.h"
#include "picture/surface.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
// Mask function handed to Pattern: it marks the 4x3 block at the top left, so (3,2) is masked and
// (4,2) is not. Width and height differ so that swapped axes would be noticed.
bool Corner(int x, int y) {
    return x < 4 && y < 3;
}

class IconReader : public IconFileTest {
protected:
    // Writes `bytes` as a file of the test folder and reads it.
    Result<IconFileInfo> Read(const QByteArray& bytes) {
        // Repeated calls in one test overwrite the same in.ico, so a result must not depend on the
        // file staying as it was.
        const QString path = Path(QStringLiteral("in.ico"));
        WriteBytes(path, bytes);
        return ReadIconFile(path);
    }
};

// Colours under masked pixels are left out of the comparison, because the encoder writes zeros
// there and the original colour cannot come back. An ASSERT in this helper returns from the helper
// alone; the calling test is marked as failed but runs on.
void ExpectSamePicture(const Picture& a, const Picture& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            ASSERT_EQ(a.Masked(x, y), b.Masked(x, y)) << x << "," << y;
            if (!a.Masked(x, y)) {
                ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
            }
        }
}
}  // namespace

TEST_F(IconReader, CursorFileIsRefused) {
    QByteArray bytes = EncodeIcon(Pattern(16, 16, 5, nullptr));
    // Offset 2 is the low byte of the type field, where 1 is an icon and 2 a cursor. The rest
    // stays a well-formed icon, so the type is the sole reason for Valid being false.
    bytes[2] = 2;
    const auto info = Read(bytes);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->Valid);
    EXPECT_EQ(info->Count, 0);
    EXPECT_TRUE(info->Entries.empty());
    EXPECT_TRUE(info->Pictures.empty());
}

TEST_F(IconReader, OtherFormatsAreNotIcons) {
    const QString bmp = Path(QStringLiteral("a.bmp"));
    ASSERT_TRUE(SavePicture(Pattern(8, 8, 3, nullptr), bmp));
    const auto info = ReadIconFile(bmp);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->Valid);
}

TEST_F(IconReader, OffsetsAndSizesAreFullUnsignedNumbers) {
    // The image sits at offset 70000 and its size field claims 100000 bytes: both above 32767
    // and 65535. The data is cut at the end of the file and still decodes.
    const Picture picture = Pattern(48, 48, 9, Corner);
    const QByteArray image = EncodeIconImage(picture);
    // The header takes 6 bytes and one directory entry 16, so 70000 - 22 filler bytes put the
    // image exactly at offset 70000. Kept in 16 bits, that offset would turn into 4464 and point
    // into the filler.
    const QByteArray bytes = IconHeader(1, 1) + DirEntry(48, 48, 0, 100000, 70000) +
                             QByteArray(70000 - 22, '\x5A') + image;
    const auto info = Read(bytes);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 1);
    EXPECT_EQ(info->Entries[0].ImageOffset, 70000u);
    EXPECT_EQ(info->Entries[0].BytesInRes, 100000u);
    // The claimed range would end at 170000, far behind the end of the file, so ImageData() has to
    // stop at the last byte that exists.
    EXPECT_EQ(info->Entries[0].ImageData().size(), image.size());
    ExpectSamePicture(info->Pictures[0], picture);
}

TEST_F(IconReader, TwoImagesLeaveTheSecondInTempIco) {
    const Picture small = Pattern(16, 16, 4, Corner);
    const Picture large = Pattern(32, 32, 7, nullptr);
    const QByteArray bytes =
        EncodeIconSet({{16, 16, EncodeIconImage(small)}, {32, 32, EncodeIconImage(large)}});
    const auto info = Read(bytes);
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 2);
    ExpectSamePicture(info->Pictures[0], small);
    ExpectSamePicture(info->Pictures[1], large);
    // The images are handled in order and share one temporary file, so the later one replaces the
    // earlier. What remains equals a file freshly encoded from the second picture alone.
    EXPECT_EQ(ReadBytes(TempIco()), EncodeIcon(large));
}

TEST_F(IconReader, CountZeroIsValidWithoutEntries) {
    // A bare 6-byte header is a complete file when it claims no images; it must not be treated as
    // cut short.
    const auto info = Read(IconHeader(1, 0));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Valid);
    EXPECT_EQ(info->Count, 0);
    EXPECT_TRUE(info->Entries.empty());
}

TEST_F(IconReader, CountIsTheByteAtOffsetFourAlone) {
    // 0x0101 images claimed: the high byte is not read, so one entry is taken.
    const QByteArray image = EncodeIconImage(Pattern(16, 16, 3, nullptr));
    // 0x0101 is stored as the bytes 01 01. Taken as a whole it would ask for 257 entries, while
    // the file holds a single one followed directly by its image at 22.
    const auto info = Read(IconHeader(1, 0x0101) + DirEntry(16, 16, 0, image.size(), 22) + image);
    ASSERT_TRUE(info && info->Valid);
    EXPECT_EQ(info->Count, 1);
}

TEST_F(IconReader, HighByteValuesReadAsTheSameBytes) {
    // Fields and pixels of 0x80-0xFF must not turn negative or change on the way.
    std::vector<Colour> pixels(16 * 16, Rgb(0xFF, 0x80, 0xC3));
    pixels[5] = Rgb(0x81, 0xFE, 0x9A);
    const Picture picture(16, 16, pixels);
    QByteArray image = EncodeIconImage(picture);
    // A 16x16 image has 872 bytes, so the field becomes 0x80000368, which is negative as a signed
    // 32-bit number. It also exceeds the file, and the image still has to decode from the bytes
    // present.
    const uint32_t size = 0x80000000u | uint32_t(image.size());
    // The directory says 200x255 while the image itself is 16x16. The picture compared below has
    // to be 16x16, so its size comes from the image header and not from the entry.
    const auto info = Read(IconHeader(1, 1) + DirEntry(0xC8, 0xFF, 0x9F, size, 22) + image);
    ASSERT_TRUE(info && info->Valid);
    const IconEntry& e = info->Entries[0];
    EXPECT_EQ(e.Width, 200);
    EXPECT_EQ(e.Height, 255);
    EXPECT_EQ(e.ColorCount, 0x9F);
    EXPECT_EQ(e.BytesInRes, size);
    ExpectSamePicture(info->Pictures[0], picture);
}

TEST_F(IconReader, WidthAndHeightByteZeroMean256) {
    // One byte cannot hold 256, so the format stores it as 0. The entry has no usable image, yet
    // the file stays valid and its fields can be read.
    const auto info = Read(IconHeader(1, 1) + DirEntry(0, 0, 0, 0, 0));
    ASSERT_TRUE(info && info->Valid);
    EXPECT_EQ(info->Entries[0].Width, 256);
    EXPECT_EQ(info->Entries[0].Height, 256);
}

TEST_F(IconReader, DirectoryEndingBeforeAnEntrysFirstThreeBytesFails) {
    const QByteArray image = EncodeIconImage(Pattern(16, 16, 3, nullptr));
    // The count says two, so the image offset of the first entry is 6 + 2 * 16 = 38. The first
    // entry is complete, which leaves the second as the cause of the failure.
    const QByteArray one = IconHeader(1, 2) + DirEntry(16, 16, 0, image.size(), 38);
    // Width, height and colour count are the first three bytes of an entry. With 0, 1 or 2 of them
    // present the whole read fails, even though the first entry was readable.
    for (int keep : {0, 1, 2}) {
        const Result<IconFileInfo> info = Read(one + DirEntry(16, 16, 0, 0, 0).left(keep));
        EXPECT_FALSE(info) << keep;
        EXPECT_EQ(info.Error().text, QStringLiteral("the directory is cut short"));
    }
}

TEST_F(IconReader, MissingSizeAndOffsetBytesCountAsZero) {
    // The file ends inside the entry's size field: 0x0123 and then nothing.
    const QByteArray bytes = IconHeader(1, 1) + DirEntry(16, 16, 4, 0x0123, 0).left(10);
    const auto info = Read(bytes);
    ASSERT_TRUE(info && info->Valid);
    const IconEntry& e = info->Entries[0];
    EXPECT_EQ(e.ColorCount, 4);
    EXPECT_EQ(e.BytesInRes, 0x0123u);
    EXPECT_EQ(e.ImageOffset, 0u);
    // The size 0x0123 is 291, more than the 16 bytes of the file, so the range from offset 0 is
    // cut to the complete file.
    EXPECT_EQ(e.ImageData(), QByteArrayView(bytes));  // from offset 0 to the end
    // Those bytes are no image, so decoding yields an empty picture. That does not make the file
    // invalid or the read fail.
    EXPECT_TRUE(info->Pictures[0].IsEmpty());
}

TEST_F(IconReader, UnreadableFileFails) {
    // Failing to read is an error with a text, unlike a readable file of another format, which
    // succeeds with Valid set to false.
    const Result<IconFileInfo> missing = ReadIconFile(Path(QStringLiteral("missing.ico")));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.Error().text.isEmpty());
    EXPECT_FALSE(ReadIconFile(mDir.path()));  // a folder
}

TEST_F(IconReader, LoadEntryPictureWritesTheOneImageFile) {
    const Picture picture = Pattern(32, 32, 6, Corner);
    const QByteArray image = EncodeIconImage(picture);
    // Offset and size other than 22 and the data's length: the one-image file keeps the size
    // field as the directory gave it and points at offset 22.
    const QByteArray bytes =
        IconHeader(1, 1) + DirEntry(32, 32, 0, image.size() + 50, 30) + QByteArray(8, 0) + image;
    const auto info = Read(bytes);
    ASSERT_TRUE(info && info->Valid);
    const QByteArray expected =
        IconHeader(1, 1) + DirEntry(32, 32, 0, image.size() + 50, 22) + image;
    EXPECT_EQ(ReadBytes(TempIco()), expected);
    ExpectSamePicture(info->Pictures[0], picture);
}

TEST_F(IconReader, LoadEntryPictureDecodesAlsoWhenTheFileCannotBeWritten) {
    const Picture picture = Pattern(16, 16, 3, nullptr);
    const auto info = Read(EncodeIcon(picture));
    ASSERT_TRUE(info && info->Valid);
    const QString unwritable = Path(QStringLiteral("no/such/dir/temp.ico"));
    // Should decoding fail, ValueOr gives an empty picture and the comparison stops at the width.
    // The path lies in folders that do not exist, and a failed write must not cost the caller the
    // picture.
    ExpectSamePicture(LoadEntryPicture(info->Entries[0], unwritable).ValueOr({}), picture);
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(IconReader, LinkAtTempIcoIsReplacedNotWrittenThrough) {
    const QString outside = Path(QStringLiteral("outside.txt"));
    WriteBytes(outside, "keep me");
    // The link is placed at TempIco() before the read. Opening that path for writing would follow
    // it and overwrite outside.txt, so the reader has to put a new file in place of the link.
    ASSERT_TRUE(QFile::link(outside, TempIco()));
    const auto info = Read(EncodeIcon(Pattern(16, 16, 3, nullptr)));
    ASSERT_TRUE(info && info->Valid);
    EXPECT_EQ(ReadBytes(outside), "keep me");
    EXPECT_FALSE(QFileInfo(TempIco()).isSymLink());
    EXPECT_TRUE(ReadBytes(TempIco()).startsWith(IconHeader(1, 1)));
}

TEST_F(IconReader, MaskedPixelsTakeTheSurfacesBackColor) {
    const auto info = Read(EncodeIcon(Pattern(16, 16, 3, Corner)));
    ASSERT_TRUE(info && info->Valid);
    // The third argument is the surface's BackColor. A picture carries its mask separately, so the
    // same picture shows kTransparent here and kGrey on the second surface.
    Surface strip(16, 16, kTransparent);
    strip.SetPicture(info->Pictures[0]);
    strip.Commit();
    EXPECT_EQ(strip.GetPixel(0, 0), kTransparent);
    EXPECT_EQ(strip.GetPixel(3, 2), kTransparent);
    // (4,2) is the first pixel to the right of the masked block. The expected colour comes from
    // the same pattern without a mask, since the mask does not alter the colours around it.
    EXPECT_EQ(strip.GetPixel(4, 2), Pattern(16, 16, 3, nullptr).Pixel(4, 2));
    Surface grey(16, 16, kGrey);
    grey.SetPicture(info->Pictures[0]);
    EXPECT_EQ(grey.GetPixel(0, 0), kGrey);
}

TEST_F(IconReader, PeekIconWidth) {
    const QString ico = Path(QStringLiteral("a.ico"));
    WriteBytes(ico, EncodeIcon(Pattern(48, 48, 3, nullptr)));
    // Three outcomes are kept apart: a width, -1 for a file that is no icon, and an error, which
    // ValueOr(0) would turn into 0.
    EXPECT_EQ(PeekIconWidth(ico).ValueOr(0), 48);
    const QString bmp = Path(QStringLiteral("a.bmp"));
    ASSERT_TRUE(SavePicture(Pattern(48, 48, 3, nullptr), bmp));
    EXPECT_EQ(PeekIconWidth(bmp).ValueOr(0), -1);
    const QString zero = Path(QStringLiteral("zero.ico"));
    WriteBytes(zero, IconHeader(1, 1) + DirEntry(0, 0, 0, 0, 0));
    EXPECT_EQ(PeekIconWidth(zero).ValueOr(0), 256);
    const QString shortFile = Path(QStringLiteral("short.ico"));
    // The header claims one image but the file ends after 6 bytes, so there is no width byte to
    // read, and that is an error and not -1.
    WriteBytes(shortFile, IconHeader(1, 1));
    EXPECT_FALSE(PeekIconWidth(shortFile));
    EXPECT_FALSE(PeekIconWidth(Path(QStringLiteral("missing.ico"))));
}

TEST_F(IconReader, DeleteFileQuietlyIgnoresMissingFiles) {
    const QString path = Path(QStringLiteral("x"));
    WriteBytes(path, "x");
    DeleteFileQuietly(path);
    EXPECT_FALSE(QFile::exists(path));
    // The file is already gone and the next path is empty; both calls have to return without
    // effect.
    DeleteFileQuietly(path);
    DeleteFileQuietly(QString());
}

TEST_F(IconReader, RecordHoldsAFileUntilEmptied) {
    IconFileInfo record;
    {
        auto info = Read(EncodeIconSet({{16, 16, EncodeIconImage(Pattern(16, 16, 3, nullptr))},
                                        {32, 32, EncodeIconImage(Pattern(32, 32, 3, nullptr))}}));
        ASSERT_TRUE(info);
        // The local result is destroyed at the end of this block, and the entries must still reach
        // their image bytes afterwards. The record therefore has to keep the file's data alive
        // itself.
        record = std::move(*info);
    }
    EXPECT_EQ(record.Count, 2);
    // 3240 is the 40-byte header, 3 * 32 * 32 = 3072 colour bytes and 32 mask rows of 4 bytes.
    EXPECT_EQ(record.Entries[1].ImageData().size(), 3240);
    record = {};
    EXPECT_EQ(record.Count, 0);
    EXPECT_TRUE(record.Pictures.empty());
}
