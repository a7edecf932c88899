/*
 * Turns the bytes of a language pack into text and applies it line by line to the open windows.
 * ApplyLanguagePack reads the file, DecodeLanguagePack picks an encoding for each line, and
 * ApplyLine carries out the lines one at a time. They share a PackState, so their order matters: a
 * control line uses the window, font name and size set by the lines above it.
 */
#include "shell/language_pack.h"

#include <cmath>
#include <limits>

#include <QStringDecoder>

#include "editor/editor.h"
#include "picture/app_folder.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
// A pack names each control's caption once: tens of kilobytes. A far larger file is not read.
constexpr qint64 kMaxLanguagePackBytes = qint64(16) << 20;

// What the lines before the current one have set.
struct PackState {
    NamedWindow* target = nullptr;
    QString fontName;
    int fontSize = 0;
};

void ApplyToControl(NamedControl& control, const QString& value, const PackState& state) {
    control.SetCaption(value);
    control.SetText(value);
    control.SetFontName(state.fontName);
    control.SetFontSize(state.fontSize);
}

void ApplyLine(const QString& line, const NamedWindows& windows, PackState& state) {
    if (line.startsWith(QLatin1String("//"))) return;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) return;
    const QString word = line.left(equals);
    const QString value = line.mid(equals + 1);
    // The keywords are tested before control names, so a control named "form" cannot be reached by
    // its bare name; "form:0" still goes to FindControl.
    if (word.compare(QLatin1String("form"), Qt::CaseInsensitive) == 0) {
        // The target is overwritten even with null, so that lines meant for a window that is not
        // open cannot land on the previous one.
        state.target = FindWindowByName(windows, value);
    } else if (word.compare(QLatin1String("fontname"), Qt::CaseInsensitive) == 0) {
        state.fontName = value;
    } else if (word.compare(QLatin1String("fontsize"), Qt::CaseInsensitive) == 0) {
        // A size that PackInteger refuses leaves the earlier one in force.
        if (const auto size = PackInteger(value)) state.fontSize = *size;
    } else if (const auto control = FindControl(state.target, word)) {
        ApplyToControl(*control, value, state);
    }
}
}  // namespace

QString LanguagePackPath() {
    return AppPath(QStringLiteral("lan.lpk"));
}

QString DecodeLanguagePack(const QByteArray& bytes) {
    // Each line chooses its own encoding, so that one stray byte spoils only its own line. No
    // GB18030 character holds a CR or an LF byte, so splitting the bytes first is safe.
    const QByteArray kLineEnd("\r\n");
    QString text;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = bytes.indexOf(kLineEnd, start);
        // When no CR LF is left, a length of -1 takes the rest of the bytes, and that pass is the
        // last.
        const QByteArray line = bytes.mid(start, end < 0 ? -1 : end - start);
        // Only a byte-order mark at the very start of the pack is dropped; at the start of a later
        // line it is kept as a character.
        QStringDecoder utf8(QStringDecoder::Utf8, start == 0
                                                      ? QStringDecoder::Flag::Default
                                                      : QStringDecoder::Flag::ConvertInitialBom);
        QString decoded = utf8(line);
        if (utf8.hasError()) decoded = QStringDecoder("GB18030")(line);
        text += decoded;
        if (end < 0) return text;
        text += QLatin1String("\r\n");
        start = end + kLineEnd.size();
    }
}

std::optional<int> PackInteger(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, while 32767.5 goes to
    // the even 32768 and is refused.
    const double whole = std::nearbyint(value);
    if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int(whole);
}

NamedWindow* FindWindowByName(const NamedWindows& windows, const QString& name) {
    for (const auto& window : windows)
        if (window->Name() == name) return window.get();
    return nullptr;
}

std::unique_ptr<NamedControl> FindControl(NamedWindow* window, const QString& spec) {
    if (!window) return nullptr;
    QString name = spec;
    std::optional<int> index;
    if (const qsizetype colon = spec.indexOf(QLatin1Char(':')); colon >= 0) {
        name = spec.left(colon);
        index = PackInteger(spec.mid(colon + 1));
        // A colon without a usable number after it matches nothing, rather than falling back to
        // the name alone.
        if (!index) return nullptr;
    }
    for (auto& control : window->Controls()) {
        if (control->Name() != name) continue;
        // Without an index the first control of that name matches, whatever its own index.
        // Ownership moves from the list to the caller.
        if (!index || control->Index() == index) return std::move(control);
    }
    return nullptr;
}

void ApplyLanguagePackText(const QString& text, const NamedWindows& windows) {
    // A fresh state has no target, so control lines before the first form line change nothing.
    PackState state;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) ApplyLine(line, windows, state);
}

void ApplyLanguagePack(Editor& editor, const QString& path) {
    const Result<QByteArray> pack = ReadWholeFile(path, kMaxLanguagePackBytes);
    if (!pack) return;
    ApplyLanguagePackText(DecodeLanguagePack(*pack), editor.host.OpenWindows());
}

}  // namespace pictavo
