#pragma once

// Little-endian numbers, as every file format of the editor stores them (icon files, BMP
// files, the layered file): read from bytes and appended to bytes.

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

namespace pictavo {

// The unsigned number of `width` bytes (1 to 4) at `at`; bytes past either end of `data`
// count as 0, so a reader that has checked its bounds and one that has not read alike.
inline uint32_t LittleEndianAt(QByteArrayView data, int64_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        const int64_t p = at + i;
        value = (value << 8) | (p >= 0 && p < data.size() ? uint8_t(data[p]) : 0u);
    }
    return value;
}
inline uint32_t U32At(QByteArrayView data, int64_t at) {
    return LittleEndianAt(data, at, 4);
}
inline uint32_t U24At(QByteArrayView data, int64_t at) {
    return LittleEndianAt(data, at, 3);
}
inline uint16_t U16At(QByteArrayView data, int64_t at) {
    return LittleEndianAt(data, at, 2);
}
inline int32_t I32At(QByteArrayView data, int64_t at) {
    return int32_t(U32At(data, at));
}

inline void AppendU16(QByteArray& out, uint32_t v) {
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
inline void AppendU32(QByteArray& out, uint32_t v) {
    AppendU16(out, v & 0xFFFF);
    AppendU16(out, v >> 16);
}

}  // namespace pictavo
