#pragma once

// The text tool: the dialog frmText ("文本工具") with its live preview, and SetFont, which
// prints the text onto the current layer. The tool-bar's text button opens the dialog and
// leaves the current tool as it was.

#include <QString>
#include <QStringList>

#include "picture/colour.h"
#include "picture/surface.h"

namespace pictavo {

class Editor;

// The entries of cmbX and cmbY: "1" to "14" and "16" to "32" (no "15").
QStringList TextPositions();
// The entries of cmbSize: "8" to "14" and "16" to "24" (no "15").
QStringList TextSizes();
// The names of the installed fonts, sorted without regard to case, as cmbFonts keeps them: each
// family once under its plain name, without the foundry and without the generic aliases.
QStringList InstalledFonts();

// Prints `text`, its lines split at "\r\n", in `colour` and the font `font` at `size` points:
// every line starts at column x - 1, the first with its top at row y - 4, each following one
// a text line of the font plus size / 5 - 5 pixels lower (kept fractional from line to line,
// rounded only where a line is placed). The preview and SetFont share it, so they match.
void PrintTextLines(Surface& surface, int x, int y, const QString& font, int size, Colour colour,
                    const QString& text);

// frmText's preview: picTemp shows its icon copy again with the text printed on it in the
// left-button colour. An empty font name does nothing.
void DrawTextPreview(Surface& picTemp, Colour leftColour, int x, int y, const QString& font,
                     int size, const QString& text);

// The main window's SetFont: commits the icon, takes the undo snapshot of the current layer,
// prints the text into that layer in the left-button colour (mColor slot 1), recomposes the
// icon and marks the document modified. An empty font name does nothing, not even the snapshot.
void SetFont(Editor& editor, int x, int y, const QString& font, int size, const QString& text);

// frmText without its widgets: the lists, the chosen values, the preview surface and the
// handlers. The dialog shows it and forwards its events.
class TextForm {
public:
    static constexpr int kPreviewSize = 32;

    // The load event: fills the lists and selects the first entry of each (first font, X 1,
    // Y 1, size 8); then picTemp takes the current icon's picture, wiping the previews.
    explicit TextForm(Editor& editor);

    QStringList fonts;
    QStringList positions = TextPositions();
    QStringList sizes = TextSizes();
    int x = 1;
    int y = 1;
    QString fontName;
    int size = 8;
    QString text;  // lines separated by "\r\n"
    Surface picTemp{kPreviewSize, kPreviewSize, kTransparent};

    // Click handlers of the lists and the text box's change, each ending with the preview. A
    // list entry that is not a number changes nothing. ChooseFont returns false and
    // does nothing at all for an empty name.
    bool ChooseFont(const QString& name);
    void ChooseSize(const QString& entry);
    void ChooseX(const QString& entry);
    void ChooseY(const QString& entry);
    void ChangeText(const QString& newText);
    // "确定": SetFont on the main window with the chosen values.
    void Ok();

private:
    void Preview();

    Editor& mEditor;
};

}  // namespace pictavo
