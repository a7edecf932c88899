#include "shell/preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include "document/canvas_view.h"
#include "editor/editor.h"
#include "iconfile/recent_files.h"
#include "picture/app_folder.h"
#include "picture/ini.h"
#include "shell/language_pack.h"
#include "shell/languages.h"

namespace pictavo {

namespace {
const QString kSection = QStringLiteral("Main");

// A value that reads as a number, rounded to the nearest whole number (halves to even), when
// it lies within [low, high]; nothing for text, empty values and numbers that do not fit.
std::optional<int64_t> WholeValue(const QString& text, int64_t low, int64_t high) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double whole = std::nearbyint(value);
    if (whole < double(low) || whole > double(high)) return std::nullopt;
    return int64_t(whole);
}

std::optional<int64_t> ReadShort(const IniFile& prefs, const QString& key) {
    return WholeValue(prefs.Read(kSection, key), std::numeric_limits<int16_t>::min(),
                      std::numeric_limits<int16_t>::max());
}

// GRID, LAYERS and BRUSHES: on when "1" or empty (absent), off for anything else.
bool ReadSwitch(const IniFile& prefs, const QString& key) {
    const QString value = prefs.Read(kSection, key);
    return value.isEmpty() || value == QLatin1String("1");
}

QStringList ReadRecentPaths(const IniFile& prefs) {
    const int count = int(ReadShort(prefs, QStringLiteral("recentcount")).value_or(0));
    QStringList paths;
    // Empty entries and gaps create no item; the list keeps the first ten paths.
    for (int i = 0; i < count && paths.size() < kMaxRecent; ++i) {
        const QString path = prefs.Read(kSection, QStringLiteral("recent") + QString::number(i));
        if (!path.isEmpty()) paths << path;
    }
    return paths;
}

Editor::WindowState ReadWindowState(const IniFile& prefs) {
    switch (ReadShort(prefs, QStringLiteral("window")).value_or(0)) {
        case 1:
            return Editor::WindowState::Minimised;
        case 2:
            return Editor::WindowState::Maximised;
        default:
            return Editor::WindowState::Normal;
    }
}
}  // namespace

QString PreferencesPath() {
    return AppPath(QStringLiteral("prefs.ini"));
}

Editor::WindowState SavedWindowState() {
    return ReadWindowState(IniFile::Load(PreferencesPath()));
}

void LoadPreferences(Editor& editor) {
    // Read once: RECENTCOUNT alone may ask for thousands of keys.
    const IniFile prefs = IniFile::Load(PreferencesPath());
    editor.mGrid = ReadSwitch(prefs, QStringLiteral("grid"));
    editor.menus.SetChecked(QStringLiteral("mnuViewGrid"), editor.mGrid);

    // Only 0x00BBGGRR values are colours of the model.
    const QString back = prefs.Read(kSection, QStringLiteral("backcolor"));
    if (const auto colour = WholeValue(back, 0, 0x00FFFFFF)) editor.backColor = Colour(*colour);

    editor.layout.layersVisible = ReadSwitch(prefs, QStringLiteral("layers"));
    editor.menus.SetChecked(QStringLiteral("mnuViewLayers"), editor.layout.layersVisible);
    editor.layout.brushesVisible = ReadSwitch(prefs, QStringLiteral("brushes"));
    editor.menus.SetChecked(QStringLiteral("mnuViewBrushes"), editor.layout.brushesVisible);
    LayoutBack(editor.layout);

    Zoom(editor, int(ReadShort(prefs, QStringLiteral("zoom")).value_or(10)));
    SetRecentFiles(editor, ReadRecentPaths(prefs));
    editor.windowState = ReadWindowState(prefs);
    // Only "1" shows the Plug-ins menu; without it the menu stays hidden.
    const bool showPlugins =
        prefs.Read(kSection, QStringLiteral("showplugins")) == QLatin1String("1");
    editor.menus.SetVisible(QStringLiteral("mnuPlugins"), showPlugins);
    // The chosen catalog first: the language pack then has the last word at start-up.
    UseLanguage(editor, prefs.Read(kSection, QStringLiteral("language")));
    if (FileExists(LanguagePackPath())) ApplyLanguagePack(editor, LanguagePackPath());
}

Result<void> SavePreferences(Editor& editor) {
    const QString file = PreferencesPath();
    Result<void> saved;
    // Every key is tried; the first failure is the one reported.
    auto write = [&](const QString& key, const QString& value) {
        Result<void> written =
            IniWrite(kSection, key, value, file, [&] { editor.host.ProcessEvents(); });
        if (saved && !written) saved = std::move(written);
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const QStringList recent = RecentFiles(editor);
    write(QStringLiteral("GRID"), flag(editor.mGrid));
    write(QStringLiteral("LAYERS"), flag(editor.menus.IsChecked("mnuViewLayers")));
    write(QStringLiteral("BRUSHES"), flag(editor.menus.IsChecked("mnuViewBrushes")));
    write(QStringLiteral("ZOOM"), QString::number(editor.mZoom));
    write(QStringLiteral("BACKCOLOR"), QString::number(editor.backColor));
    write(QStringLiteral("WINDOW"), QString::number(int(editor.windowState)));
    // The placeholder of an empty list counts as one item but is not written.
    write(QStringLiteral("RECENTCOUNT"), QString::number(std::max<qsizetype>(1, recent.size())));
    for (int i = 0; i < recent.size(); ++i)
        write(QStringLiteral("RECENT") + QString::number(i), recent[i]);
    // Any other value of SHOWPLUGINS, or none, is left in the file as it was.
    if (editor.menus.Find(QStringLiteral("mnuPlugins"))->visible)
        write(QStringLiteral("SHOWPLUGINS"), QStringLiteral("1"));
    return saved;
}

}  // namespace pictavo
