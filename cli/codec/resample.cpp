#include "codec/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pictavo::cli {

namespace {
RgbaImage CentredOnSquare(const RgbaImage& source) {
    const int side = std::max(source.width, source.height);
    RgbaImage square(side, side);
    const int left = (side - source.width) / 2;
    const int top = (side - source.height) / 2;
    for (int y = 0; y < source.height; ++y)
        std::copy_n(&source.At(0, y), source.width, &square.At(left, top + y));
    return square;
}

RgbaImage Enlarged(const RgbaImage& source, int side) {
    RgbaImage out(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            out.At(x, y) = source.At(int(int64_t(x) * source.width / side),
                                     int(int64_t(y) * source.width / side));
    return out;
}

// Which source pixels a target pixel covers along one axis and by how much. Lengths are in
// units of 1/target of a source pixel: source pixel i spans [i*target, (i+1)*target), target
// pixel t spans [t*source, (t+1)*source), so every weight is a whole number and a target
// pixel's weights add up to `source`.
struct Span {
    int first = 0;
    std::vector<int64_t> weights;
};

std::vector<Span> Spans(int source, int target) {
    std::vector<Span> spans(static_cast<size_t>(target));
    for (int t = 0; t < target; ++t) {
        const int64_t begin = int64_t(t) * source;
        const int64_t end = begin + source;
        Span& span = spans[size_t(t)];
        span.first = int(begin / target);
        for (int64_t i = span.first; i * target < end; ++i)
            span.weights.push_back(std::min(end, (i + 1) * target) - std::max(begin, i * target));
    }
    return spans;
}

// Red, green and blue times alpha, and alpha, summed with weights.
struct Sum {
    int64_t r = 0;
    int64_t g = 0;
    int64_t b = 0;
    int64_t a = 0;
    void Add(const Sum& s, int64_t w) {
        r += s.r * w;
        g += s.g * w;
        b += s.b * w;
        a += s.a * w;
    }
};

uint8_t Rounded(int64_t numerator, int64_t denominator) {
    return uint8_t((numerator + denominator / 2) / denominator);
}

RgbaImage Reduced(const RgbaImage& source, int side) {
    const int n = source.width;
    const std::vector<Span> spans = Spans(n, side);
    // Rows first: each source row averaged across to `side` columns, premultiplied.
    std::vector<Sum> rows(size_t(n) * side);
    for (int y = 0; y < n; ++y) {
        for (int t = 0; t < side; ++t) {
            Sum& sum = rows[size_t(y) * side + t];
            const Span& span = spans[size_t(t)];
            for (size_t k = 0; k < span.weights.size(); ++k) {
                const Rgba& c = source.At(span.first + int(k), y);
                sum.Add({int64_t(c.r) * c.a, int64_t(c.g) * c.a, int64_t(c.b) * c.a, c.a},
                        span.weights[k]);
            }
        }
    }
    RgbaImage out(side, side);
    const int64_t area = int64_t(n) * n;
    for (int ty = 0; ty < side; ++ty) {
        const Span& span = spans[size_t(ty)];
        for (int tx = 0; tx < side; ++tx) {
            Sum sum;
            for (size_t k = 0; k < span.weights.size(); ++k)
                sum.Add(rows[size_t(span.first + int(k)) * side + tx], span.weights[k]);
            if (sum.a == 0) continue;  // wholly transparent: black at alpha 0
            out.At(tx, ty) = {Rounded(sum.r, sum.a), Rounded(sum.g, sum.a), Rounded(sum.b, sum.a),
                              Rounded(sum.a, area)};
        }
    }
    return out;
}
}  // namespace

RgbaImage ResizeToSquare(const RgbaImage& source, int side) {
    if (source.width != source.height) return ResizeToSquare(CentredOnSquare(source), side);
    if (source.width == side) return source;
    return source.width < side ? Enlarged(source, side) : Reduced(source, side);
}

}  // namespace pictavo::cli
