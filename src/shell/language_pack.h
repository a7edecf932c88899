#pragma once

// Language packs: lan.lpk in the app folder replaces captions, texts and fonts of the open
// windows once, at the end of the preference loading.
//
// The file is text in lines split at CR LF. Per line:
//   - a line starting with "//" or without "=" is skipped;
//   - "form=name" makes the open window of exactly that name the target of the following lines
//     (none when no such window is open: the following control lines then change nothing);
//   - "fontname=name" and "fontsize=n" set the font given to the controls of the following
//     lines; they carry across form lines;
//   - "control=text" (or "name:index=text" for an element of an indexed family) gives the
//     control the text as caption and as text and the current font name and size; each of the
//     four that the control lacks or refuses (an empty font name, size 0) is skipped alone.
// "form", "fontname" and "fontsize" are matched without regard to case; window and control
// names exactly. The value is everything after the first "=".

#include <optional>

#include <QByteArray>
#include <QString>

#include "editor/named_controls.h"

namespace pictavo {

class Editor;

// lan.lpk in the app folder.
QString LanguagePackPath();

// The pack's bytes as text, line by line: UTF-8 (a leading byte-order mark dropped), or GB18030
// for a line that is not valid UTF-8, so that packs written in the 8-bit Chinese code page
// still read.
QString DecodeLanguagePack(const QByteArray& bytes);

// A 16-bit whole number as the pack writes it ("12", " 12 ", "12.5" rounds half to even);
// none for text, an empty value or a number beyond 16 bits.
std::optional<int> PackInteger(const QString& text);

// The first of the windows named exactly `name`, or none.
NamedWindow* FindWindowByName(const NamedWindows& windows, const QString& name);
// The control named by `spec` ("name" or "name:index") in `window`: the first control of that
// name, or of that name and family index. None when nothing matches, when `window` is none or
// when the index is not a number.
std::unique_ptr<NamedControl> FindControl(NamedWindow* window, const QString& spec);

// Applies the pack's text to the windows.
void ApplyLanguagePackText(const QString& text, const NamedWindows& windows);
// Reads the pack at `path` and applies it to the host's open windows; an unreadable file
// changes nothing.
void ApplyLanguagePack(Editor& editor, const QString& path);

}  // namespace pictavo
