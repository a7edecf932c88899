#pragma once

// Bytes and files for the command line's own codecs, which stand on the C++ library alone so
// that the commands built on them start without Qt: little-endian numbers, whole-file reads
// with a size cap, and atomic whole-file writes.

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pictavo::cli {

// Bytes grow without being zeroed first: a file's bytes are read over them at once.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using Bytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;
using ByteView = std::span<const uint8_t>;

// The unsigned number of `width` bytes (1 to 4) at `at`; bytes past the end count as 0, as in
// the editor's own reader.
inline uint32_t LittleEndianAt(ByteView data, uint64_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | (at + i < data.size() ? data[at + i] : 0u);
    return value;
}
inline uint16_t U16At(ByteView data, uint64_t at) {
    return uint16_t(LittleEndianAt(data, at, 2));
}
inline uint32_t U32At(ByteView data, uint64_t at) {
    return LittleEndianAt(data, at, 4);
}
inline int32_t I32At(ByteView data, uint64_t at) {
    return int32_t(U32At(data, at));
}
inline void PutU16(Bytes& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void PutU32(Bytes& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Reads the whole file at `path`, refusing one longer than `maxBytes`; on failure `error`
// says why, as the system words it.
bool ReadFileBytes(const std::string& path, uint64_t maxBytes, Bytes& bytes, std::string& error);

// How far WriteFileAtomically carries the bytes before it returns.
enum class Sync {
    Disk,    // fsync: a file the user asked for by name
    System,  // left to the system: outputs made by the hundred
};

// Replaces the file at `path` with `bytes` all at once: a temporary file beside it, renamed
// over it once every byte is written, so a failure leaves no file or the earlier one whole.
bool WriteFileAtomically(const std::string& path, ByteView bytes, Sync sync, std::string& error);

}  // namespace pictavo::cli
