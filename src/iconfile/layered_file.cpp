#include "iconfile/layered_file.h"

#include <new>
#include <vector>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "picture/atomic_write.h"
#include "picture/bmp_codec.h"
#include "picture/byte_order.h"
#include "picture/surface.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
constexpr qsizetype kBmpSizeField = 2;
// Ten parts fill the working layers; an eleventh ends the open, so no more are needed.
constexpr qsizetype kMaxParts = Editor::kSlots + 1;

Picture LayerPicture(Editor& editor, int icon, int layer) {
    if (icon == editor.mCurrIcon) {
        editor.picLyr[layer].Commit();
        return editor.picLyr[layer].GetPicture();
    }
    const Picture& stored = editor.icons[icon].mLayerStore[layer];
    if (!stored.IsEmpty()) return stored;
    // A layer never drawn on is plain transparent colour at the document's size.
    const Surface& strip = editor.icons[icon].picIcon;
    return Surface(strip.Width(), strip.Height(), kTransparent).Snapshot();
}

// Where the part starting at `from` ends: after its BMP file when the declared size lands on
// a separator or the end, else at the next separator.
qsizetype PartEnd(const QByteArray& file, qsizetype from) {
    if (file.size() - from >= 6 && file[from] == 'B' && file[from + 1] == 'M') {
        const qsizetype size = U32At(file, from + kBmpSizeField);
        const qsizetype end = from + size;
        if (size >= 6 && end <= file.size() &&
            (end == file.size() || QByteArrayView(file).sliced(end).startsWith(kLayeredSeparator)))
            return end;
    }
    const qsizetype next = file.indexOf(kLayeredSeparator, from);
    return next < 0 ? file.size() : next;
}
}  // namespace

QByteArray EncodeLayered(Editor& editor, int icon) {
    QByteArray out(kLayeredMagic.data(), kLayeredMagic.size());
    for (int layer = 0; layer < Editor::kLayers; ++layer) {
        if (layer > 0) out.append(kLayeredSeparator);
        out.append(EncodeBmp(LayerPicture(editor, icon, layer)));
    }
    return out;
}

QList<QByteArray> SplitLayered(const QByteArray& file) {
    QList<QByteArray> parts;
    qsizetype at = std::min<qsizetype>(kLayeredMagic.size(), file.size());
    while (true) {
        const qsizetype end = PartEnd(file, at);
        parts << file.mid(at, end - at);
        if (end >= file.size() || parts.size() == kMaxParts) break;
        at = end + kLayeredSeparator.size();
    }
    return parts;
}

Result<void> SaveLayered(Editor& editor, int icon, const QString& path) {
    return WriteWholeFile(path, EncodeLayered(editor, icon));
}

Result<void> OpenLayered(Editor& editor, const QString& path) {
    const Result<QByteArray> file = ReadWholeFile(path);
    if (!file) return file.Error();
    std::vector<Picture> pictures;
    try {
        const QList<QByteArray> parts = SplitLayered(*file);
        if (parts.size() > Editor::kSlots)
            return Failure{FailureKind::Malformed, QStringLiteral("more than ten layers")};
        for (const QByteArray& part : parts) {
            // The layers are 32x32: only the top left of a larger picture is kept.
            const Result<Picture> picture = DecodePicture(part, QRect(0, 0, 32, 32));
            if (!picture) return picture.Error();
            pictures.push_back(*picture);
        }
    } catch (const std::bad_alloc&) {
        return Failure{FailureKind::TooLarge, QStringLiteral("not enough memory for the layers")};
    }
    CreateIconSlot(editor, 32);
    for (int i = 0; i < int(pictures.size()); ++i) editor.picLyr[i].SetPicture(pictures[i]);
    RefreshIcon(editor);
    return {};
}

}  // namespace pictavo
