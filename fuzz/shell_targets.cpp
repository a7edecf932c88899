// What start-up reads (prefs.ini, language packs) and what plug-ins send.

#include <QFile>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "picture/app_folder.h"
#include "plugins/plugin_protocol.h"
#include "plugins/win_connect.h"
#include "shell/language_pack.h"
#include "shell/preferences.h"

namespace pictavo::fuzz {

void FuzzPreferences(std::span<const uint8_t> input) {
    SetUpOnce();
    // Written before the editor is made, since FuzzEditor's constructor runs the start-up that
    // reads it.
    WriteFile(PreferencesPath(), Bytes(input));
    {
        FuzzEditor fuzz;  // start-up loads the preferences
        static_cast<void>(SavePreferences(fuzz.editor));
    }
    // Every other target starts without preferences.
    QFile::remove(PreferencesPath());
}

void FuzzLanguagePack(std::span<const uint8_t> input) {
    SetUpOnce();
    const QString path = AppPath(QStringLiteral("fuzz.lpk"));
    WriteFile(path, Bytes(input));
    // Its start-up is complete before the pack is applied, so the menus the pack works on are
    // there.
    FuzzEditor fuzz;
    ApplyLanguagePack(fuzz.editor, path);
}

void FuzzPluginMessage(std::span<const uint8_t> input) {
    SetUpOnce();
    const QByteArray bytes = Bytes(input);
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArray message = newline < 0 ? bytes : bytes.left(newline);
    // Only the first newline divides the input: "a\nb\nc" gives the message "a" and the file
    // "b\nc". Without a newline the file is emptied, so no input sees the exchange file of the one
    // before.
    WriteFile(ExchangePath(), newline < 0 ? QByteArray() : bytes.mid(newline + 1));
    static WinConnect channel;
    // The channel outlives the input, so its address is cleared each time.
    channel.mHwnd = 0;
    FuzzEditor fuzz;
    HandlePluginMessage(fuzz.editor, channel, QString::fromUtf8(message));
}

}  // namespace pictavo::fuzz
