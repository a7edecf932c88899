/*
 * Tells a file's kind by two independent tests, one on the last suffix of its path and one on its
 * leading bytes; neither opens the file.
 */
#include "iconfile/file_kind.h"

#include <QFileInfo>

#include "iconfile/layered_file.h"
#include "iconfile/png_check.h"

namespace pictavo {

FileKind KindByExtension(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("ico") || extension == QLatin1String("cur"))
        return FileKind::Icon;
    if (extension == QLatin1String("cci")) return FileKind::Layered;
    if (extension == QLatin1String("bmp")) return FileKind::Bitmap;
    for (const char* picture : {"png", "jpg", "jpeg", "gif"})
        if (extension == QLatin1String(picture)) return FileKind::Picture;
    return FileKind::Unknown;
}

FileKind KindByContent(QByteArrayView head) {
    // The explicit length 4 matters: without it the view would stop at the first zero byte, be
    // empty and match every file.
    if (head.startsWith(QByteArrayView("\0\0\1\0", 4))) return FileKind::Icon;
    if (head.startsWith(kLayeredMagic)) return FileKind::Layered;
    if (head.startsWith("BM")) return FileKind::Bitmap;
    if (IsPng(head) || head.startsWith("\xFF\xD8\xFF") || head.startsWith("GIF8"))
        return FileKind::Picture;
    return FileKind::Unknown;
}

}  // namespace pictavo
