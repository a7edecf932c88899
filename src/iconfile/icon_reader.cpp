#include "iconfile/icon_reader.h"

#include <new>

#include <QFile>

#include "iconfile/icon_decoder.h"
#include "picture/app_folder.h"
#include "picture/atomic_write.h"
#include "picture/byte_order.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
constexpr int kFileHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kOneImageHeaderSize = kFileHeaderSize + kEntrySize;

bool HasIconHeader(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayView("\0\0\1\0", 4));
}

// The width and height bytes name 1-255 pixels, and 0 names 256.
int SideOfByte(uint8_t b) {
    return b == 0 ? 256 : b;
}
}  // namespace

void IconEntry::CutImageData(const QByteArray& fileBytes) {
    mFileBytes = fileBytes;
    mStart = std::min<qsizetype>(ImageOffset, fileBytes.size());
    mSize = std::min<qsizetype>(BytesInRes, fileBytes.size() - mStart);
}

namespace {
Result<IconFileInfo> ReadIconFileUnguarded(const QString& path) {
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) return bytes.Error();
    IconFileInfo info;
    if (!HasIconHeader(*bytes)) return info;
    info.Valid = true;
    info.Count = int(LittleEndianAt(*bytes, 4, 1));
    info.Entries.reserve(info.Count);
    info.Pictures.reserve(info.Count);
    const QString tempIco = AppPath(QStringLiteral("temp.ico"));
    for (int i = 0; i < info.Count; ++i) {
        const int64_t at = kFileHeaderSize + int64_t(kEntrySize) * i;
        if (bytes->size() < at + 3)
            return Failure{FailureKind::Malformed, QStringLiteral("the directory is cut short")};
        IconEntry entry;
        entry.Width = SideOfByte(bytes->at(at));
        entry.Height = SideOfByte(bytes->at(at + 1));
        entry.ColorCount = uint8_t(bytes->at(at + 2));
        entry.BytesInRes = U32At(*bytes, at + 8);
        entry.ImageOffset = U32At(*bytes, at + 12);
        entry.CutImageData(*bytes);
        // An image that cannot be decoded stays in the list as the empty picture.
        info.Pictures.push_back(LoadEntryPicture(entry, tempIco).ValueOr(Picture()));
        info.Entries.push_back(std::move(entry));
    }
    return info;
}
}  // namespace

Result<IconFileInfo> ReadIconFile(const QString& path) {
    try {
        return ReadIconFileUnguarded(path);
    } catch (const std::bad_alloc&) {
        return Failure{FailureKind::TooLarge, QStringLiteral("not enough memory for the icons")};
    }
}

// sync: EncodeIconSet in icon_writer.cpp writes the same header and entry.
Result<Picture> LoadEntryPicture(const IconEntry& entry, const QString& path) {
    const QByteArrayView data = entry.ImageData();
    QByteArray file;
    file.reserve(kOneImageHeaderSize + data.size());
    file.append("\0\0\1\0\1\0", kFileHeaderSize);  // reserved, type 1, count 1
    file.append(char(entry.Width & 0xFF)).append(char(entry.Height & 0xFF));
    file.append(char(entry.ColorCount & 0xFF));
    file.append(QByteArray(5, '\0'));  // reserved, planes, bit count
    AppendU32(file, entry.BytesInRes);
    AppendU32(file, kOneImageHeaderSize);
    file.append(data);

    // The exchange file is kept for whoever looks for it, but the image is decoded from the
    // bytes in memory: the same picture, whether or not the app folder can be written. A link
    // put at its place is replaced, never written through.
    DeleteFileQuietly(path);
    static_cast<void>(WriteWholeFile(path, file, Flush::ToSystem));
    return DecodeIconImage(data);
}

Result<int> PeekIconWidth(const QString& path) {
    const Result<QByteArray> bytes = ReadFileStart(path, kFileHeaderSize + 1);
    if (!bytes) return bytes.Error();
    if (!HasIconHeader(*bytes)) return -1;
    if (bytes->size() <= kFileHeaderSize)
        return Failure{FailureKind::Malformed, QStringLiteral("the directory is cut short")};
    return SideOfByte(bytes->at(kFileHeaderSize));
}

void DeleteFileQuietly(const QString& path) {
    QFile::remove(path);
}

}  // namespace pictavo
