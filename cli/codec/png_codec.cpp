#include "codec/png_codec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace pictavo::cli {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndianAt(ByteView data, size_t at) {
    return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 |
           data[at + 3];
}

uint32_t Key(const Rgba& c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

// The palette index of each colour, up to 257 colours: an open-addressed table, since a
// picture's every pixel is looked up in it.
class ColourIndex {
public:
    // The slot of `key`, added with index -1 when new; null once the table holds 257 colours.
    int* Find(uint32_t key) {
        for (uint32_t at = (key * 2654435761u) >> 22;; at = (at + 1) & (kSlots - 1)) {
            Slot& slot = mSlots[at];
            if (slot.used && slot.key == key) return &slot.index;
            if (slot.used) continue;
            if (mCount > 256) return nullptr;
            slot = {key, -1, true};
            ++mCount;
            return &slot.index;
        }
    }
    int Count() const { return mCount; }

private:
    static constexpr uint32_t kSlots = 1024;  // (key * golden ratio) >> 22 spans 0..1023
    struct Slot {
        uint32_t key = 0;
        int index = -1;
        bool used = false;
    };
    std::vector<Slot> mSlots = std::vector<Slot>(kSlots);
    int mCount = 0;
};

// How a picture is stored: the PNG colour type and bit depth, the palette, the colour key.
struct Form {
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    std::vector<Rgba> palette;
    ColourIndex index;  // palette index of each colour
    bool keyed = false;
    Rgba key;  // the colour of every transparent pixel, when keyed
};

int BitsFor(size_t levels) {
    return levels <= 2 ? 1 : levels <= 4 ? 2 : levels <= 16 ? 4 : 8;
}

// The fewest bits of grey that hold every value exactly: 1, 2 and 4 bits scale 0-1, 0-3 and
// 0-15 to 0-255, so they take only multiples of 255, 85 and 17.
int GreyBits(const RgbaImage& image) {
    int bits = 1;
    for (const Rgba& c : image.pixels) {
        while (bits < 8 && c.g % (255 / ((1 << bits) - 1)) != 0) bits *= 2;
        if (bits == 8) break;
    }
    return bits;
}

// True when one colour marks exactly the transparent pixels and alpha is 0 or 255 elsewhere.
bool FindKey(const RgbaImage& image, Rgba& key) {
    bool found = false;
    for (const Rgba& c : image.pixels) {
        if (c.a == 255) continue;
        if (c.a != 0 || (found && Key(c) != Key(key))) return false;
        key = c;
        found = true;
    }
    if (!found) return false;
    for (const Rgba& c : image.pixels)
        if (c.a == 255 && c.r == key.r && c.g == key.g && c.b == key.b) return false;
    return true;
}

Form ChooseForm(const RgbaImage& image) {
    Form form;
    const bool opaque = std::all_of(image.pixels.begin(), image.pixels.end(),
                                    [](const Rgba& c) { return c.a == 255; });
    form.keyed = !opaque && FindKey(image, form.key);
    const bool grey = std::all_of(image.pixels.begin(), image.pixels.end(),
                                  [](const Rgba& c) { return c.r == c.g && c.g == c.b; });
    for (const Rgba& c : image.pixels) {
        int* slot = form.index.Find(Key(c));
        if (!slot) break;
        if (*slot < 0) {
            *slot = int(form.palette.size());
            form.palette.push_back(c);
        }
    }
    const bool fitsPalette = form.index.Count() <= 256;
    // Qt reads the pixels under a grey key as black: a grey key is black or none.
    const bool greyKey = form.keyed && form.key.g == 0;
    const int greyBits = grey && (opaque || greyKey) ? GreyBits(image) : 16;
    if (fitsPalette && BitsFor(size_t(form.index.Count())) < greyBits) {
        form.colourType = PNG_COLOR_TYPE_PALETTE;
        form.bitDepth = BitsFor(size_t(form.index.Count()));
        form.keyed = false;
        // Entries with alpha first, so that the tRNS chunk stops where they end.
        std::stable_partition(form.palette.begin(), form.palette.end(),
                              [](const Rgba& c) { return c.a != 255; });
        for (size_t i = 0; i < form.palette.size(); ++i)
            *form.index.Find(Key(form.palette[i])) = int(i);
        return form;
    }
    form.palette.clear();
    if (greyBits <= 8) {
        form.colourType = PNG_COLOR_TYPE_GRAY;
        form.bitDepth = greyBits;
    } else if (opaque || form.keyed) {
        form.colourType = PNG_COLOR_TYPE_RGB;
    } else {
        form.colourType = grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGB_ALPHA;
    }
    return form;
}

// One row of pixels in the form's layout, packed to its bit depth.
void PackRow(Form& form, const Rgba* pixels, int width, std::vector<uint8_t>& row) {
    std::fill(row.begin(), row.end(), 0);
    const int perByte = 8 / std::min(form.bitDepth, 8);
    for (int x = 0; x < width; ++x) {
        const Rgba& c = pixels[x];
        switch (form.colourType) {
            case PNG_COLOR_TYPE_PALETTE:
            case PNG_COLOR_TYPE_GRAY: {
                const int value = form.colourType == PNG_COLOR_TYPE_PALETTE
                                      ? *form.index.Find(Key(c))
                                      : c.g / (255 / ((1 << form.bitDepth) - 1));
                const int shift = 8 - form.bitDepth * (x % perByte + 1);
                row[x / perByte] |= uint8_t(value << shift);
                break;
            }
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                row[2 * x] = c.g;
                row[2 * x + 1] = c.a;
                break;
            case PNG_COLOR_TYPE_RGB:
                std::memcpy(&row[3 * x], &c, 3);
                break;
            default:
                std::memcpy(&row[4 * x], &c, 4);
        }
    }
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

void SetHeader(png_structp png, png_infop info, const RgbaImage& image, const Form& form) {
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), form.bitDepth,
                 form.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (form.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const Rgba& c : form.palette) {
            colours.push_back({c.r, c.g, c.b});
            if (c.a != 255) alphas.push_back(c.a);
        }
        png_set_PLTE(png, info, colours.data(), int(colours.size()));
        if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    } else if (form.keyed) {
        const int scale = 255 / ((1 << form.bitDepth) - 1);
        png_color_16 key{};
        key.red = form.key.r;
        key.green = form.key.g;
        key.blue = form.key.b;
        key.gray = png_uint_16(form.key.g / scale);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    const bool packed = form.colourType == PNG_COLOR_TYPE_PALETTE || form.bitDepth < 8;
    // Packed rows go unfiltered, their runs of equal bytes as zlib's run-length matches: as small
    // as a full search on icon art at a fraction of the time. Colour rows take the Sub filter,
    // which turns the smooth shading of icons into runs of small numbers: smaller than libpng's
    // adaptive choice on them, and about a third of its time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, packed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    png_set_compression_strategy(png, packed ? Z_RLE : Z_DEFAULT_STRATEGY);
    png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
}

// Walks the chunks up to IEND and keeps the signature, the critical chunks and tRNS: other
// ancillary chunks never reach libpng, and a chunk that claims more bytes than there are is
// refused before libpng would wait for them.
bool CriticalChunks(ByteView data, Bytes& stream, std::string& error) {
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) {
        error = "not a PNG stream";
        return false;
    }
    stream.assign(data.begin(), data.begin() + 8);
    bool sawData = false;
    for (size_t at = 8; at + 8 <= data.size();) {
        const uint64_t length = BigEndianAt(data, at);
        const uint8_t* type = &data[at + 4];
        if (at + 12 + length > data.size()) break;
        const bool letters = std::all_of(type, type + 4, [](uint8_t t) {
            return (t >= 'A' && t <= 'Z') || (t >= 'a' && t <= 'z');
        });
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (!letters || (at == 8) != header || (header && length != 13)) {
            error = "the PNG chunks are malformed";
            return false;
        }
        const bool end = std::memcmp(type, "IEND", 4) == 0;
        sawData = sawData || std::memcmp(type, "IDAT", 4) == 0;
        if (end && !sawData) break;
        if ((type[0] & 0x20) == 0 || std::memcmp(type, "tRNS", 4) == 0)
            stream.insert(stream.end(), data.begin() + at, data.begin() + at + 12 + length);
        if (end) return true;
        at += 12 + length;
    }
    error = "the PNG stream is cut short";
    return false;
}

struct ReadSource {
    ByteView data;
    size_t at = 0;
};

void ReadFromBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    if (length > source->data.size() - source->at) png_error(png, "the stream ends too soon");
    std::memcpy(out, source->data.data() + source->at, length);
    source->at += length;
}

void KeepMessage(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Frees libpng's read or write structures when it goes.
struct PngHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool reading = true;
    ~PngHandles() {
        if (reading)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }
};
}  // namespace

Bytes EncodePng(const RgbaImage& image) {
    Form form = ChooseForm(image);
    const int channels = form.colourType == PNG_COLOR_TYPE_RGB_ALPHA    ? 4
                         : form.colourType == PNG_COLOR_TYPE_RGB        ? 3
                         : form.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
    std::vector<uint8_t> rows(size_t(image.height) *
                              ((size_t(image.width) * channels * form.bitDepth + 7) / 8));
    const size_t stride = rows.size() / size_t(image.height);
    std::vector<uint8_t> row(stride);
    std::vector<png_bytep> pointers(size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        PackRow(form, &image.pixels[size_t(y) * image.width], image.width, row);
        std::copy(row.begin(), row.end(), rows.begin() + ptrdiff_t(y * stride));
        pointers[size_t(y)] = &rows[size_t(y) * stride];
    }
    Bytes out;
    std::string error;
    PngHandles h;
    h.reading = false;
    h.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, KeepMessage, IgnoreWarning);
    if (!h.png || !(h.info = png_create_info_struct(h.png))) throw std::bad_alloc();
    // libpng fails here only when memory runs out.
    if (setjmp(png_jmpbuf(h.png))) throw std::bad_alloc();
    png_set_write_fn(h.png, &out, AppendToBytes, Flush);
    SetHeader(h.png, h.info, image, form);
    png_write_info(h.png, h.info);
    png_write_image(h.png, pointers.data());
    png_write_end(h.png, nullptr);
    return out;
}

bool DecodePng(ByteView data, int maxSide, RgbaImage& image, std::string& error) {
    Bytes stream;
    if (!CriticalChunks(data, stream, error)) return false;
    const uint32_t width = BigEndianAt(stream, 16);
    const uint32_t height = BigEndianAt(stream, 20);
    if (width < 1 || height < 1 || width > uint32_t(maxSide) || height > uint32_t(maxSide)) {
        error = "a PNG of a size that is refused";
        return false;
    }
    image = RgbaImage(int(width), int(height));
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&image.pixels[size_t(y) * width]);
    ReadSource source{stream};
    PngHandles h;
    h.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepMessage, IgnoreWarning);
    if (!h.png || !(h.info = png_create_info_struct(h.png))) throw std::bad_alloc();
    if (setjmp(png_jmpbuf(h.png))) return false;
    png_set_read_fn(h.png, &source, ReadFromBytes);
    png_read_info(h.png, h.info);
    png_set_expand(h.png);
    png_set_scale_16(h.png);
    png_set_gray_to_rgb(h.png);
    png_set_add_alpha(h.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(h.png);
    png_read_update_info(h.png, h.info);
    png_read_image(h.png, rows.data());
    png_read_end(h.png, nullptr);
    return true;
}

}  // namespace pictavo::cli
