#pragma once

// modFileIcon, reading: Windows icon files (.ico) into an IconFileInfo record.
//
// File layout (all numbers little-endian; sync: icon_writer.cpp writes the same layout):
//   header, 6 bytes:   reserved 0 (2), type 1 (2; a cursor has 2), count (2)
//   directory:         `count` entries of 16 bytes, entry i at 6 + 16 * i:
//                      width (1), height (1), colour count (1), reserved (1), planes (2),
//                      bit count (2), bytes in resource (4), image offset (4)
//   image data:        at each entry's offset, a BMP-style image (40-byte header, palette,
//                      colour bitmap, AND mask) or a PNG stream; see icon_decoder.h.
//
// ReadIconFile:
//   1. reads the whole file; a file that does not begin 00 00 01 00 is not an icon (Valid
//      false, no entries): cursors and every other format end here;
//   2. takes the count from the byte at offset 4 alone (at most 255 images);
//   3. for each entry, reads the directory fields and cuts out its image data, up to the end
//      of the file at most;
//   4. for each entry, LoadEntryPicture writes the one-image file temp.ico into the app folder
//      and decodes the same bytes from memory.

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {

struct IconEntry {
    // The directory's width and height bytes, where 0 means 256 (so 1-256).
    int Width = 0;
    int Height = 0;
    // The colour-count byte, 0-255 (0 for 256 colours or more).
    int ColorCount = 0;
    uint32_t BytesInRes = 0;
    uint32_t ImageOffset = 0;

    // The image data: the BytesInRes bytes at ImageOffset, or those up to the end of the file
    // (possibly none). Valid as long as the entry lives.
    QByteArrayView ImageData() const { return QByteArrayView(mFileBytes).sliced(mStart, mSize); }
    // Cuts ImageData out of the file from ImageOffset and BytesInRes. The entry shares the
    // file's bytes instead of copying them, so that 255 entries over the same data of a large
    // file cost no more than the file itself.
    void CutImageData(const QByteArray& fileBytes);

private:
    QByteArray mFileBytes;
    qsizetype mStart = 0;
    qsizetype mSize = 0;
};

struct IconFileInfo {
    int Count = 0;
    std::vector<IconEntry> Entries;
    // Image i decoded, or the empty picture when it could not be decoded.
    std::vector<Picture> Pictures;
    // True when the file began with the icon header.
    bool Valid = false;
};

// Reads an icon file. A file without the icon header is read (Valid false), not refused.
// Fails when the file cannot be opened or read (CannotRead, the system's reason) or when the
// file ends before an entry's width, height or colour-count byte (Malformed, "the directory
// is cut short"). Missing size and offset bytes of the last entry count as 0.
Result<IconFileInfo> ReadIconFile(const QString& path);

// Writes the one-image icon file for `entry` to `path` (replacing it) and decodes its image.
// The image is decoded from the bytes in memory, so a file that cannot be written changes
// nothing else; fails only when the image cannot be decoded.
Result<Picture> LoadEntryPicture(const IconEntry& entry, const QString& path);

// -1 when the file does not begin with the icon header, else the first entry's width byte
// (0 read as 256). Fails when the file cannot be read or, with a valid header, is shorter
// than 7 bytes.
Result<int> PeekIconWidth(const QString& path);

// Deletes a file; a missing file or any other error is ignored.
void DeleteFileQuietly(const QString& path);

}  // namespace pictavo
