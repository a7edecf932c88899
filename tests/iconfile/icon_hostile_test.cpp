// Hostile icon files: whatever the header, counts, offsets, sizes and the image headers claim,
// reading gives the results the reader names (not an icon, a failure, an entry without a
// picture) without crashing or allocating more than the file justifies. Their speed is
// measured by bench/icon_files_bench.cpp.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include "icon_fixtures.h"
#include "iconfile/icon_decoder.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "iconfile/png_check.h"
#include "picture/byte_order.h"

using namespace pictavo;
using namespace pictavo::test;

namespace {
// Spoils good icon files and PNG streams, or assembles bad ones from parts, and feeds them to
// ReadIconFile, CheckPng and DecodeIconImage. Most reads run first in a forked child with a capped
// address space, then again in the test process, because the child's results are lost when it
// ends. The table cases change a known field and name the exact outcome. The random tests check
// only limits and matching counts, since a spoiled byte may leave an image good.
constexpr int kHeader = 22;  // image data of a one-image file starts here

// What a reader may allocate beyond what the process already holds.
constexpr rlim_t kMemoryBudget = rlim_t(64) << 20;

// The first number in statm is the whole virtual size in pages, the same quantity that RLIMIT_AS
// limits. If it cannot be read, the result is 0 and the child's limit is the budget alone.
rlim_t AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(sysconf(_SC_PAGESIZE));
}

// Runs `work` in a child process whose address space may grow by kMemoryBudget at most, so
// that an allocation the input does not justify fails there. True when the child ended
// normally. Unlike the process's peak memory, this owes nothing to what earlier tests used.
template <typename F>
bool RunsWithinMemoryBudget(F work) {
    // Fork copies unwritten stdio buffers too, so pending output is written out first; otherwise a
    // flush in the child could print it twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Measured in the child, so everything inherited from the parent is already counted and
        // only growth is charged to the budget. The parent's own limit stays as it was.
        const rlim_t limit = AddressSpaceBytes() + kMemoryBudget;
        const rlimit budget{limit, limit};
        // Without the cap the run would prove nothing, so a refused limit counts as a failure.
        if (setrlimit(RLIMIT_AS, &budget) != 0) _exit(2);
        // The child must never return into the test program: it would run the other tests.
        try {
            // A failed gtest expectation in here would be recorded only in the child's memory.
            // Work that has something to report must end the child with a non-zero code instead.
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child killed by a signal did not exit normally, so a crash gives false just as a non-zero
    // code does.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writes the low `width` bytes of `value`, lowest first, as icon files store numbers: value 255
// with width 2 becomes FF 00. The bytes from `at` to `at + width - 1` must already exist, and the
// caller's array is unchanged.
QByteArray Patched(QByteArray bytes, int at, uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A good 24-bit 16x16 icon and a good 32x32 PNG icon to spoil.
QByteArray GoodBmpIcon() {
    // The file takes 894 bytes: 22 before the image, a 40-byte header, 16 rows of 48 colour bytes
    // and 16 mask rows of 4. The cases that cut it short rely on this layout.
    return EncodeIcon(Pattern(16, 16, 5, [](int x, int y) { return x == y; }));
}

// A PNG with varied pixels, one of them clear, and optionally a tEXt chunk.
QByteArray Png(int w, int h, bool withText) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba(10 * x, 200 - y, x ^ y, 180));
    // Alpha 0 makes this the one masked pixel, while the 180 of the others is above the threshold
    // of 128 though not opaque.
    image.setPixel(1, 1, qRgba(0, 0, 0, 0));
    if (withText) image.setText(QStringLiteral("Comment"), QStringLiteral("Pictavo test"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The checksum PNG uses, computed bit by bit. The term 0u - (crc & 1) is all ones when the lowest
// bit is set and zero otherwise, so the polynomial is applied without a branch.
uint32_t Crc32(QByteArrayView data) {
    uint32_t crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray BigEndian(uint32_t v) {
    QByteArray out;
    return out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk thus
// takes 12 bytes. Because the checksum is right even for an odd type or senseless data, such cases
// cannot be refused for a bad checksum.
QByteArray Chunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    return BigEndian(uint32_t(data.size())) + body + BigEndian(Crc32(body));
}

// Only the sides vary; with the five fixed bytes the data has the 13 bytes PNG requires of IHDR.
QByteArray Ihdr(uint32_t w, uint32_t h) {
    return Chunk("IHDR", BigEndian(w) + BigEndian(h) + QByteArray::fromHex("0806000000"));
}

const QByteArray kSignature = QByteArray::fromHex("89504E470D0A1A0A");

// The casts to uint8_t matter where char is signed: a byte of 0x80 would otherwise widen to
// 0xFFFFFF80 and spoil the higher bytes.
uint32_t BigEndianAt(const QByteArray& bytes, int at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// Offsets of each chunk's length field in a good PNG stream.
std::vector<int> ChunkLengthOffsets(const QByteArray& png) {
    std::vector<int> offsets;
    // Starts after the 8-byte signature and steps over length, type, data and checksum. IHDR at 8
    // holds 13 bytes, so the next chunk is at 8 + 12 + 13 = 33. The lengths are believed as they
    // stand, so the stream must be good.
    for (int at = 8; at + 8 <= png.size(); at += 12 + int(BigEndianAt(png, at)))
        offsets.push_back(at);
    return offsets;
}

// The directory entry says 32x32 whatever the PNG claims, so cases with other sides in IHDR also
// have the two disagree.
QByteArray PngIcon(const QByteArray& png) {
    return OneImageIcon(32, 32, png);
}

// NotIcon is a successful read whose Valid is false, and Fails is no result at all. Valid means
// the directory was accepted, though its images may still have given empty pictures.
enum class Outcome { NotIcon, Fails, Valid };

// The bytes come from a plain function pointer, so they are built when the test runs and the
// lambdas cannot capture anything. The two counts are compared for Outcome::Valid alone.
struct HostileCase {
    const char* name;
    QByteArray (*make)();
    Outcome outcome;
    int count = 0;    // entries of a valid file
    int decoded = 0;  // of which decoded; -1 when either way is right
};

QByteArray BmpWith(int at, uint32_t value, int width = 4) {
    // `at` counts from the start of the image header, so BmpWith(14, 32, 2) changes the bit count
    // at file bytes 36 and 37.
    return Patched(GoodBmpIcon(), kHeader + at, value, width);
}

// Offsets given to Patched directly are file offsets: 2 is the type, 4 the count, 14 the entry's
// data size and 18 its data offset.
const HostileCase kCases[] = {
    {"Empty", [] { return QByteArray(); }, Outcome::NotIcon},
    {"ThreeBytes", [] { return QByteArray::fromHex("000001"); }, Outcome::NotIcon},
    {"Cursor", [] { return Patched(GoodBmpIcon(), 2, 2, 2); }, Outcome::NotIcon},
    {"Bitmap", [] { return QByteArray("BM") + GoodBmpIcon(); }, Outcome::NotIcon},
    {"HeaderWithoutCount", [] { return IconHeader(1, 0).left(4); }, Outcome::Valid, 0, 0},
    {"CountWithoutDirectory", [] { return IconHeader(1, 1); }, Outcome::Fails},
    {"Count255WithOneEntry", [] { return Patched(GoodBmpIcon(), 4, 255, 2); }, Outcome::Fails},
    {"Count255OverOneImage",
     [] {
         const QByteArray image = EncodeIconImage(Pattern(48, 48, 5, nullptr));
         QByteArray bytes = IconHeader(1, 255);
         // All 255 entries share the image at offset 4086 and claim 4 GB each, so a reader that
         // reserved what they claim would exceed the budget. The decoded pictures come to 255 * 48
         // * 48 = 587520 pixels, which fit.
         for (int i = 0; i < 255; ++i) bytes += DirEntry(48, 48, 0, 0xFFFFFFFF, 6 + 16 * 255);
         return bytes + image;
     },
     Outcome::Valid, 255, 255},
    {"OffsetPastEnd", [] { return Patched(GoodBmpIcon(), 18, 0xFFFFFFFF); }, Outcome::Valid, 1, 0},
    {"OffsetInsideHeader", [] { return Patched(GoodBmpIcon(), 18, 3); }, Outcome::Valid, 1, 0},
    {"SizeZero", [] { return Patched(GoodBmpIcon(), 14, 0); }, Outcome::Valid, 1, 0},
    {"SizePastEnd", [] { return Patched(GoodBmpIcon(), 14, 0xFFFFFFFF); }, Outcome::Valid, 1, 1},
    {"HeaderSize12", [] { return BmpWith(0, 12); }, Outcome::Valid, 1, 0},
    {"HeaderSize108", [] { return BmpWith(0, 108); }, Outcome::Valid, 1, 0},
    {"HeaderSizeHuge", [] { return BmpWith(0, 0xFFFFFFFF); }, Outcome::Valid, 1, 0},
    {"WidthZero", [] { return BmpWith(4, 0); }, Outcome::Valid, 1, 0},
    {"WidthNegative", [] { return BmpWith(4, uint32_t(-16)); }, Outcome::Valid, 1, 0},
    {"WidthHuge", [] { return BmpWith(4, 0x7FFFFFFF); }, Outcome::Valid, 1, 0},
    {"WidthMinimum", [] { return BmpWith(4, 0x80000000); }, Outcome::Valid, 1, 0},
    {"Width257", [] { return BmpWith(4, 257); }, Outcome::Valid, 1, 0},
    {"HeightZero", [] { return BmpWith(8, 0); }, Outcome::Valid, 1, 0},
    {"HeightOne", [] { return BmpWith(8, 1); }, Outcome::Valid, 1, 0},
    {"HeightNegative", [] { return BmpWith(8, uint32_t(-32)); }, Outcome::Valid, 1, 0},
    {"HeightHuge", [] { return BmpWith(8, 0x7FFFFFFF); }, Outcome::Valid, 1, 0},
    {"HeightMinimum", [] { return BmpWith(8, 0x80000000); }, Outcome::Valid, 1, 0},
    {"Height1000", [] { return BmpWith(8, 1000); }, Outcome::Valid, 1, 0},
    {"BitCount0", [] { return BmpWith(14, 0, 2); }, Outcome::Valid, 1, 0},
    {"BitCount2", [] { return BmpWith(14, 2, 2); }, Outcome::Valid, 1, 0},
    {"BitCount7", [] { return BmpWith(14, 7, 2); }, Outcome::Valid, 1, 0},
    {"BitCount64", [] { return BmpWith(14, 64, 2); }, Outcome::Valid, 1, 0},
    {"BitCountHuge", [] { return BmpWith(14, 0xFFFF, 2); }, Outcome::Valid, 1, 0},
    {"BitCount32OverTooFewBytes", [] { return BmpWith(14, 32, 2); }, Outcome::Valid, 1, 0},
    {"Compression1", [] { return BmpWith(16, 1); }, Outcome::Valid, 1, 0},
    {"Compression3", [] { return BmpWith(16, 3); }, Outcome::Valid, 1, 0},
    {"CompressionHuge", [] { return BmpWith(16, 0xFFFFFFFF); }, Outcome::Valid, 1, 0},
    {"ColourTableHuge", [] { return BmpWith(32, 0xFFFFFFFF); }, Outcome::Valid, 1, 0},
    {"ColourTablePastTheData", [] { return BmpWith(32, 0x10000); }, Outcome::Valid, 1, 0},
    {"ColourBitmapCutShort", [] { return GoodBmpIcon().left(kHeader + 40 + 700); }, Outcome::Valid,
     1, 0},
    {"MaskCutShort", [] { return GoodBmpIcon().chopped(1); }, Outcome::Valid, 1, 0},
    {"HeaderCutShort", [] { return GoodBmpIcon().left(kHeader + 39); }, Outcome::Valid, 1, 0},
    {"PaletteCutShort",
     [] {
         // With coloursUsed left at 0 an 8-bit image has 256 palette entries, 1024 bytes; here the
         // data ends inside them, before any pixels.
         Dib d;
         d.width = 16;
         d.height = 32;
         d.bitCount = 8;
         d.palette = QByteArray(400, '\x40');  // 100 of 256 entries
         return OneImageIcon(16, 16, d.Bytes());
     },
     Outcome::Valid, 1, 0},
    {"ThirtyTwoBitsWithoutMask",
     [] {
         // The colour bitmap is complete at 1024 bytes and only the mask is absent, which must
         // still decode. BitCount32OverTooFewBytes differs in having 832 bytes after the header,
         // too few for the colours.
         Dib d;
         d.width = 16;
         d.height = 32;
         d.bitCount = 32;
         d.bits = QByteArray(16 * 16 * 4, '\x90');
         return OneImageIcon(16, 16, d.Bytes());
     },
     Outcome::Valid, 1, 1},
    {"GoodPng", [] { return PngIcon(Png(32, 32, true)); }, Outcome::Valid, 1, 1},
    {"PngSignatureOnly", [] { return PngIcon(kSignature); }, Outcome::Valid, 1, 0},
    {"PngCutShort", [] { return PngIcon(Png(32, 32, false).chopped(20)); }, Outcome::Valid, 1, 0},
    {"PngWithoutIend", [] { return PngIcon(Png(32, 32, false).chopped(12)); }, Outcome::Valid, 1,
     0},
    {"PngIhdrLengthHuge",
     [] {
         QByteArray png = Png(32, 32, false);
         // Byte 8 is the top byte of IHDR's length, which goes from 13 to 0x7F00000D. That is
         // still positive as a signed int, so a test for negative lengths would not catch it.
         png[8] = char(0x7F);
         return PngIcon(png);
     },
     Outcome::Valid, 1, 0},
    {"PngTextLengthOneByteOff",
     [] {
         // The measured case: one corrupted length byte in an ancillary chunk.
         QByteArray png = Png(32, 32, true);
         // The length lies in the four bytes before the type. When nothing is found, -1 - 4 gives
         // -5, which the next line catches.
         const int at = int(png.indexOf("tEXt")) - 4;
         if (at < 8) return QByteArray();  // no tEXt chunk: the case fails as not an icon
         png[at] = char(0x40);             // Qt's own reader: 7 s and 1 GB on this file
         return PngIcon(png);
     },
     Outcome::Valid, 1, 0},
    {"PngHuge",
     [] {
         // 100000 * 100000 pixels at 4 bytes each would be 40 GB, claimed by a file of under a
         // hundred bytes.
         return PngIcon(kSignature + Ihdr(100000, 100000) + Chunk("IDAT", "x") + Chunk("IEND", {}));
     },
     Outcome::Valid, 1, 0},
    {"PngSidesPastSigned",
     [] {
         // Read as a signed int this width is negative, so a check against an upper limit alone
         // would let it pass.
         return PngIcon(kSignature + Ihdr(0x80000010, 16) + Chunk("IDAT", "x") + Chunk("IEND", {}));
     },
     Outcome::Valid, 1, 0},
    {"PngWidthZero",
     [] { return PngIcon(kSignature + Ihdr(0, 16) + Chunk("IDAT", "x") + Chunk("IEND", {})); },
     Outcome::Valid, 1, 0},
    {"PngWithoutIdat", [] { return PngIcon(kSignature + Ihdr(16, 16) + Chunk("IEND", {})); },
     Outcome::Valid, 1, 0},
    {"PngGarbageIdat",
     [] {
         return PngIcon(kSignature + Ihdr(16, 16) + Chunk("IDAT", QByteArray(300, '\xC7')) +
                        Chunk("IEND", {}));
     },
     Outcome::Valid, 1, 0},
    {"PngBadCrc",
     [] {
         QByteArray png = Png(32, 32, false);
         // Changes the third data byte, as the data starts 4 bytes after the type's first letter,
         // and leaves the stored checksum as it was.
         png[png.indexOf("IDAT") + 6] ^= 0x55;
         return PngIcon(png);
     },
     Outcome::Valid, 1, 0},
    {"PngTooLittleImageData",
     [] {
         const QByteArray good = Png(32, 32, false);
         const int at = good.indexOf("IDAT");
         // The data of a 32x32 image inflates to 4128 bytes, 32 rows of 1 + 128, while the 256x256
         // header calls for 262400. A partly filled picture and a refusal are both accepted, hence
         // the -1.
         const QByteArray data = good.mid(at + 4, BigEndianAt(good, at - 4));
         return PngIcon(kSignature + Ihdr(256, 256) + Chunk("IDAT", data) + Chunk("IEND", {}));
     },
     Outcome::Valid, 1, -1},
    {"PngBadChunkType",
     [] { return PngIcon(kSignature + Ihdr(16, 16) + Chunk("ID\x01T", "x") + Chunk("IEND", {})); },
     Outcome::Valid, 1, 0},
};

class HostileFiles : public IconFileTest, public testing::WithParamInterface<HostileCase> {};
}  // namespace

TEST_P(HostileFiles, GiveTheNamedResultCheaply) {
    const HostileCase& c = GetParam();
    const QString path = Path(QStringLiteral("hostile.ico"));
    WriteBytes(path, c.make());
    // Comes before the read in this process: if the child crashes or runs out of memory, the
    // assertion stops the test before the same read can harm the whole program.
    ASSERT_TRUE(RunsWithinMemoryBudget([&] { (void)ReadIconFile(path); }));
    const auto info = ReadIconFile(path);
    switch (c.outcome) {
        case Outcome::NotIcon:
            ASSERT_TRUE(info);
            EXPECT_FALSE(info->Valid);
            EXPECT_EQ(info->Count, 0);
            EXPECT_TRUE(info->Entries.empty() && info->Pictures.empty());
            break;
        case Outcome::Fails:
            EXPECT_FALSE(info);
            break;
        case Outcome::Valid: {
            ASSERT_TRUE(info);
            EXPECT_TRUE(info->Valid);
            EXPECT_EQ(info->Count, c.count);
            // An image that cannot be decoded keeps its place as an empty picture, so there is one
            // picture for each entry.
            ASSERT_EQ(int(info->Pictures.size()), c.count);
            int decoded = 0;
            for (const Picture& p : info->Pictures) decoded += !p.IsEmpty();
            if (c.decoded >= 0) {
                EXPECT_EQ(decoded, c.decoded);
            }
            break;
        }
    }
}
// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, HostileFiles, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostilePng, EveryCorruptedChunkLengthIsRefusedOrHarmless) {
    const QByteArray good = Png(32, 32, true);
    ASSERT_TRUE(CheckPng(good));
    const std::vector<int> lengths = ChunkLengthOffsets(good);
    // At least IHDR, tEXt, IDAT and IEND; the writer may add others.
    ASSERT_GE(lengths.size(), 4u);
    std::vector<QByteArray> spoiled;
    for (int at : lengths) {
        for (int byte = 0; byte < 4; ++byte) {
            for (uint8_t value : {0x01, 0x40, 0x7F, 0x80, 0xFF}) {
                QByteArray png = good;
                // XOR with a non-zero value always changes the byte, so no spoiled stream equals
                // the good one. IHDR's low length byte 13, for example, becomes 12 with 0x01.
                png[at + byte] = char(uint8_t(png[at + byte]) ^ value);
                spoiled.push_back(png);
                EXPECT_FALSE(CheckPng(png)) << at << " " << byte << " " << int(value);
            }
        }
    }
    EXPECT_TRUE(RunsWithinMemoryBudget([&] {
        for (const QByteArray& png : spoiled) (void)DecodeIconImage(png);
    }));
    // ValueOr turns a failure into an empty picture, so a failure and an empty result both pass.
    for (const QByteArray& png : spoiled) EXPECT_TRUE(DecodeIconImage(png).ValueOr({}).IsEmpty());
}

TEST(HostilePng, OnlyThePicturesChunksReachTheDecoder) {
    const QByteArray good = Png(32, 32, true);
    const auto checked = CheckPng(good);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->width, 32);
    EXPECT_EQ(checked->height, 32);
    EXPECT_FALSE(checked->stream.contains("tEXt"));
    EXPECT_TRUE(checked->stream.contains("IHDR") && checked->stream.contains("IDAT") &&
                checked->stream.endsWith(Chunk("IEND", {})));
    const Picture p = DecodeIconImage(good + "trailing bytes").ValueOr({});
    ASSERT_EQ(p.Width(), 32);
    EXPECT_TRUE(p.Masked(1, 1));
    EXPECT_FALSE(p.Masked(0, 0));
    // The colour comes back as stored, 30, 198 and 1, not scaled by the alpha of 180.
    EXPECT_EQ(p.Pixel(3, 2), Rgb(30, 198, 3 ^ 2));
}

TEST(HostileImages, RandomlySpoiledImagesNeverHurt) {
    // Byte flips over good images of every kind the decoder takes.
    std::vector<QByteArray> images = {
        EncodeIconImage(Pattern(16, 16, 5, [](int x, int) { return x < 3; })), Png(48, 48, true)};
    // An 8-bit 32x32 image: 256 palette entries of 4 bytes, rows of 32 bytes that need no padding,
    // and mask rows of 32 bits.
    Dib d;
    d.width = 32;
    d.height = 64;
    d.bitCount = 8;
    d.palette = QByteArray(1024, '\x33');
    d.bits = QByteArray(32 * 32, '\x07');
    d.mask = QByteArray(4 * 32, '\x0F');
    images.push_back(d.Bytes());
    // The fixed seed gives the same images on each run, so a failure can be repeated. An added or
    // removed call to `random` changes all images after it.
    QRandomGenerator random(20240605);
    std::vector<QByteArray> spoiled;
    for (int round = 0; round < 3000; ++round) {
        QByteArray image = images[round % images.size()];
        const int flips = 1 + int(random.bounded(4));
        for (int k = 0; k < flips; ++k) {
            // Most flips in the headers, where the claims are.
            const int span = random.bounded(2) ? std::min<int>(64, image.size()) : image.size();
            image[int(random.bounded(span))] = char(random.bounded(256));
        }
        // About a quarter are also cut, to between 0 and size - 1 bytes, so empty input occurs
        // too.
        if (random.bounded(4) == 0) image.truncate(int(random.bounded(image.size())));
        spoiled.push_back(image);
    }
    // The child ends with 3 when a decoded picture is larger than any icon may be.
    EXPECT_TRUE(RunsWithinMemoryBudget([&] {
        for (const QByteArray& image : spoiled) {
            const Picture p = DecodeIconImage(image).ValueOr({});
            if (p.Width() > kMaxIconSide || p.Height() > kMaxIconSide) _exit(3);
        }
    }));
}

class HostileDirectories : public IconFileTest {};

TEST_F(HostileDirectories, RandomlySpoiledFilesNeverHurt) {
    // The PNG at the end belongs to no entry, but a spoiled offset may come to point at or near
    // it.
    const QByteArray good =
        EncodeIconSet({{16, 16, EncodeIconImage(Pattern(16, 16, 5, nullptr))},
                       {32, 32, EncodeIconImage(Pattern(32, 32, 5, nullptr))}}) +
        Png(32, 32, false);
    QRandomGenerator random(77);
    const QString path = Path(QStringLiteral("spoiled.ico"));
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        // Bytes 4 to 63 hold the count, both directory entries and 26 bytes beyond them. The first
        // four stay intact, so the file keeps its icon type unless it is cut shorter.
        for (int k = 0; k < 3; ++k) bytes[4 + int(random.bounded(60))] = char(random.bounded(256));
        if (random.bounded(3) == 0) bytes.truncate(int(random.bounded(bytes.size())));
        WriteBytes(path, bytes);
        const auto info = ReadIconFile(path);
        // No result is a fair answer to a spoiled count; what is returned must agree with its own
        // Count.
        if (info) {
            EXPECT_EQ(int(info->Entries.size()), info->Count);
            EXPECT_EQ(int(info->Pictures.size()), info->Count);
        }
    }
}
