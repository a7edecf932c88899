#include "iconfile/recovery_file.h"

#include <array>
#include <vector>

#include "picture/byte_order.h"

namespace pictavo {

namespace {
constexpr QByteArrayView kMagic = "PVRC";
constexpr uint32_t kVersion = 1;
// Documents are icons; nothing larger is ever written, so nothing larger is read.
constexpr uint32_t kMaxSide = 256;
constexpr uint32_t kMaxText = 64 * 1024;

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        table[n] = c;
    }
    return table;
}();

uint32_t Crc32(QByteArrayView bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) crc = kCrcTable[(crc ^ uint8_t(c)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void AppendText(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    AppendU32(out, uint32_t(bytes.size()));
    out.append(bytes);
}

// Reads forward through the copy; any read past the end marks it cut short.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : mBytes(bytes) {}
    bool ok = true;

    uint32_t U32() {
        if (!Need(4)) return 0;
        const uint32_t v = U32At(mBytes, mAt);
        mAt += 4;
        return v;
    }
    QString Text() {
        const uint32_t size = U32();
        if (size > kMaxText || !Need(size)) return {};
        const QString text = QString::fromUtf8(mBytes.sliced(mAt, size));
        mAt += size;
        return text;
    }

private:
    bool Need(qsizetype count) {
        if (ok && mBytes.size() - mAt >= count) return true;
        ok = false;
        return false;
    }
    QByteArrayView mBytes;
    qsizetype mAt = 0;
};

Failure Damaged(const QString& why) {
    return Failure{FailureKind::Malformed, why};
}
}  // namespace

QByteArray EncodeRecoveryCopy(const RecoveryCopy& copy) {
    QByteArray out(kMagic.data(), kMagic.size());
    qsizetype size = 64 + 6 * (copy.name.size() + copy.path.size());
    for (const Picture& layer : copy.layers)
        size += 8 + 4 * qsizetype(layer.Width()) * layer.Height();
    out.reserve(size);
    AppendU32(out, kVersion);
    AppendU32(out, uint32_t(copy.width));
    AppendU32(out, uint32_t(copy.height));
    AppendText(out, copy.name);
    AppendText(out, copy.path);
    for (const Picture& layer : copy.layers) {
        AppendU32(out, uint32_t(layer.Width()));
        AppendU32(out, uint32_t(layer.Height()));
        for (int y = 0; y < layer.Height(); ++y)
            for (int x = 0; x < layer.Width(); ++x)
                AppendU32(out, layer.Masked(x, y) ? kTransparent : layer.Pixel(x, y));
    }
    AppendU32(out, Crc32(out));
    return out;
}

Result<RecoveryCopy> DecodeRecoveryCopy(QByteArrayView bytes) {
    if (!bytes.startsWith(kMagic))
        return Failure{FailureKind::NotRecognised, QStringLiteral("not a recovery copy")};
    if (bytes.size() < kMagic.size() + 8 ||
        Crc32(bytes.first(bytes.size() - 4)) != U32At(bytes, bytes.size() - 4))
        return Damaged(QStringLiteral("the copy is cut short or changed"));
    Reader in(bytes.sliced(kMagic.size(), bytes.size() - kMagic.size() - 4));
    if (in.U32() != kVersion) return Damaged(QStringLiteral("unknown version"));
    RecoveryCopy copy;
    const uint32_t width = in.U32();
    const uint32_t height = in.U32();
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return Damaged(QStringLiteral("no document size"));
    copy.width = int(width);
    copy.height = int(height);
    copy.name = in.Text();
    copy.path = in.Text();
    for (Picture& layer : copy.layers) {
        const uint32_t w = in.U32();
        const uint32_t h = in.U32();
        if (!in.ok || w > kMaxSide || h > kMaxSide) return Damaged(QStringLiteral("bad layer"));
        std::vector<Colour> pixels(size_t(w) * h);
        for (Colour& pixel : pixels) pixel = in.U32() & 0x00FFFFFFu;
        if (!in.ok) return Damaged(QStringLiteral("a layer is cut short"));
        if (w > 0 && h > 0) layer = Picture(int(w), int(h), std::move(pixels));
    }
    if (!in.ok) return Damaged(QStringLiteral("the copy is cut short"));
    return copy;
}

}  // namespace pictavo
