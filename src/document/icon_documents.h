#pragma once

#include <QString>

namespace pictavo {

class Editor;
class Picture;
struct IconDocument;

// Makes a new, empty, current document of size x size pixels, with all ten working layers
// of that size, and returns its index.
int CreateIconSlot(Editor& editor, int size);
// Puts a loaded picture into a new, current document of size x size: the strip picture takes
// it (masked pixels become the transparent colour), and layer 0 and the canvas show it.
IconDocument& CreateDocumentWith(Editor& editor, int size, const Picture& picture);
// A document read from a file: `path` becomes its path tag, `name` its caption's name and
// `original` the picture that Original returns to.
void NameLoadedDocument(IconDocument& doc, const QString& path, const QString& name,
                        const Picture& original);
// The click on strip picture k: stores the current document's layers and brings k's back.
void SelectIcon(Editor& editor, int k);
// Rebuilds the current icon's picture from layers 0..last (-1: all five).
void ComposeLayers(Editor& editor, int icon, int last);
// The picture the document's commands read and its files hold: the strip picture, or the
// current layers' composition while the strip shows the test picture.
Picture DocumentPicture(Editor& editor, int icon);
// Composes, commits the icon and repaints the canvas with its grid.
void RefreshIcon(Editor& editor);
// The height an entry of `size` pixels takes in the strip: picture, caption and spacing.
int StripEntryHeight(int size);
// Stacks the open documents' strip entries again (after one is closed) and sizes the strip.
void RestackStrip(Editor& editor);
// The vsIcons change: scrolls the strip.
void ScrollIcons(Editor& editor, int value);

// "C:\icons\smile.ico" and "/icons/smile.ico" give "smile"; a text without a separator is
// returned unchanged.
QString FileTitle(const QString& path);
// FileTitle as the user reads it: an untitled document's name in the language shown.
QString ShownFileTitle(const QString& path);
// A strip caption as the user reads it: an untitled document's name in the language shown.
QString ShownIconCaption(const IconDocument& doc);
// The window title as the user reads it: the current untitled document's name in the language
// shown.
QString ShownTitle(const Editor& editor);
// Names of nine or more characters become their first seven and "...".
QString ShortName(const QString& name);
// "name\r\nWxH", the caption under a strip picture.
QString IconCaption(const QString& name, int width, int height);

}  // namespace pictavo
