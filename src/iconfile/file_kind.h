#pragma once

// What a file is, told by its name (for saving) or by its first bytes (for opening).

#include <QByteArrayView>
#include <QString>

namespace pictavo {

enum class FileKind {
    Unknown,
    Icon,     // an icon file
    Layered,  // the layered file
    Bitmap,   // a BMP file
    Picture,  // another picture the readers take: PNG, JPEG, GIF
};

// By the path's extension in any case: ".ico" and ".cur" Icon, ".cci" Layered, ".bmp" Bitmap,
// ".png", ".jpg", ".jpeg" and ".gif" Picture, anything else Unknown.
FileKind KindByExtension(const QString& path);

// By the signature the file begins with: the icon header 00 00 01 00, "CCI", "BM", the PNG,
// JPEG (FF D8 FF) and GIF ("GIF8") signatures; anything else Unknown.
FileKind KindByContent(QByteArrayView head);

// The bytes KindByContent needs.
inline constexpr int kKindHeadBytes = 8;

}  // namespace pictavo
