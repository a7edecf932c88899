#include "tools/text_tool.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QSet>

#include "document/icon_documents.h"
#include "document/undo.h"
#include "editor/editor.h"

namespace pictavo {

namespace {
// A list entry as a number; the lists hold only numbers, so anything else is left alone.
void ReadEntry(const QString& entry, int& value) {
    bool ok = false;
    const int number = entry.toInt(&ok);
    if (ok) value = number;
}

// Numbers from `first` to `last` as list entries, 15 left out.
QStringList NumberEntries(int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n)
        if (n != 15) out << QString::number(n);
    return out;
}
}  // namespace

QStringList TextPositions() {
    return NumberEntries(1, 32);
}

QStringList TextSizes() {
    return NumberEntries(8, 24);
}

QStringList InstalledFonts() {
    // A family that several foundries supply comes once per foundry as "Name [Foundry]"; the
    // font is found by its plain name. The generic aliases are no fonts of their own.
    const QSet<QString> aliases = {QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                                   QStringLiteral("Serif")};
    QSet<QString> seen;
    QStringList fonts;
    for (QString family : QFontDatabase::families()) {
        const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(foundry);
        if (aliases.contains(family) || seen.contains(family)) continue;
        seen.insert(family);
        fonts << family;
    }
    std::stable_sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return fonts;
}

void PrintTextLines(Surface& surface, int x, int y, const QString& font, int size, Colour colour,
                    const QString& text) {
    surface.ForeColor = colour;
    surface.Font.name = font;
    surface.Font.size = size;
    const double gap = size / 5.0 - 5;
    double top = y - 4;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        surface.CurrentX = x - 1;
        surface.CurrentY = int(std::nearbyint(top));
        const int placed = surface.CurrentY;
        surface.PrintText(line);
        top += (surface.CurrentY - placed) + gap;
    }
    surface.CurrentX = x - 1;
    surface.CurrentY = int(std::nearbyint(top));
}

void DrawTextPreview(Surface& picTemp, Colour leftColour, int x, int y, const QString& font,
                     int size, const QString& text) {
    if (font.isEmpty()) return;
    picTemp.Clear();
    PrintTextLines(picTemp, x, y, font, size, leftColour, text);
}

void SetFont(Editor& editor, int x, int y, const QString& font, int size, const QString& text) {
    if (font.isEmpty()) return;
    editor.CurrentIcon().picIcon.Commit();
    TakeUndoSnapshot(editor);
    PrintTextLines(editor.CurrentLayer(), x, y, font, size, editor.mColor[1], text);
    // Printing changes the layer's pixels like any drawing tool, so the save prompt guards it.
    editor.MarkModified();
    RefreshIcon(editor);
}

TextForm::TextForm(Editor& editor) : fonts(InstalledFonts()), mEditor(editor) {
    if (!fonts.isEmpty()) ChooseFont(fonts.first());
    ChooseX(positions.first());
    ChooseY(positions.first());
    ChooseSize(sizes.first());
    picTemp.SetPicture(editor.CurrentIcon().picIcon.GetPicture());
}

bool TextForm::ChooseFont(const QString& name) {
    if (name.isEmpty()) return false;
    fontName = name;
    Preview();
    return true;
}

void TextForm::ChooseSize(const QString& entry) {
    ReadEntry(entry, size);
    Preview();
}

void TextForm::ChooseX(const QString& entry) {
    ReadEntry(entry, x);
    Preview();
}

void TextForm::ChooseY(const QString& entry) {
    ReadEntry(entry, y);
    Preview();
}

void TextForm::ChangeText(const QString& newText) {
    text = newText;
    Preview();
}

void TextForm::Ok() {
    SetFont(mEditor, x, y, fontName, size, text);
}

void TextForm::Preview() {
    DrawTextPreview(picTemp, mEditor.picClr[1], x, y, fontName, size, text);
}

}  // namespace pictavo
