/*
 * Picks the colours to list for the current icon, preferring the palette in its file over the
 * colours collected from its picture.
 */
#include "iconfile/icon_palette.h"

#include "colour/palette.h"
#include "editor/editor.h"
#include "iconfile/icon_reader.h"

namespace pictavo {

namespace {
std::optional<std::vector<Colour>> FilePalette(const QString& path) {
    const Result<IconFileInfo> info = ReadIconFile(path);
    // A failed read, a missing icon header and an empty directory all end here, which sends the
    // caller to CollectColours.
    if (!info || !info->Valid || info->Entries.empty()) return std::nullopt;
    return ImagePalette(info->Entries.front().ImageData());
}
}  // namespace

std::vector<Colour> CurrentIconPalette(Editor& editor) {
    if (!editor.canvasVisible) return CollectColours(Surface());
    const Surface& icon = editor.CurrentIcon().picIcon;
    if (icon.Tag != kUntitled)
        if (auto palette = FilePalette(icon.Tag)) return *palette;
    return CollectColours(icon);
}

}  // namespace pictavo
