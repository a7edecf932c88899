#pragma once

// The layered file (.cci) keeps the five layers of a document:
//   "CCI", then the five layers as complete BMP files (layer 0 first, as EncodeBmp
//   writes them), joined by the 7-byte separator "&image&".
// Nothing else is stored: no visibility, history, name or transparent colour.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include "picture/result.h"

namespace pictavo {

class Editor;

inline constexpr QByteArrayView kLayeredMagic = "CCI";
inline constexpr QByteArrayView kLayeredSeparator = "&image&";

// The bytes of document `icon`'s five layers (its working layers when current, else its
// stored ones).
QByteArray EncodeLayered(Editor& editor, int icon);

// The parts after the first three bytes, split at the separators. A part that starts with a
// BMP header whose file size ends right before a separator (or the end) is taken whole, so
// pixel bytes that happen to spell the separator never cut a layer; other parts end at the
// next separator.
QList<QByteArray> SplitLayered(const QByteArray& file);

// Save layered: writes EncodeLayered atomically to `path`. The document's name, caption and
// modified flag stay as they were. Fails when the file could not be written.
Result<void> SaveLayered(Editor& editor, int icon, const QString& path);

// Open layered, into a new 32x32 document (named after the file by the caller):
//   1. reads the file and decodes every part; a part that is no readable picture, or an
//      eleventh part, refuses the file (the failure names it) and nothing is added;
//   2. creates the document;
//   3. puts part i into working layer i at the top left (parts 5-9, the undo copies of older
//      files, are dropped);
//   4. refreshes the icon and the canvas.
Result<void> OpenLayered(Editor& editor, const QString& path);

}  // namespace pictavo
