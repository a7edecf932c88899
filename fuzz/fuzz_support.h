#pragma once

// What the fuzz targets share: a Qt application without a display, an app folder of their
// own, and an editor after start-up, made fresh for each input so that no input depends on
// the one before.

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QString>

#include "editor/editor.h"
#include "editor/menu_model.h"
#include "editor/scripted_host.h"

namespace pictavo::fuzz {

// Once per process: the application and the app folder (PICTAVO_HOME, a temporary folder).
void SetUpOnce();

QByteArray Bytes(std::span<const uint8_t> input);

// Writes `bytes` to `path`, replacing what was there.
void WriteFile(const QString& path, const QByteArray& bytes);

// A scripted host whose one open window, frmMain, holds the editor's menus, and which
// answers every input box with "3".
class FuzzHost : public ScriptedHost {
public:
    MenuBar* menus = nullptr;
    NamedWindows OpenWindows() override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
};

struct FuzzEditor {
    FuzzEditor();

    FuzzHost host;
    Editor editor{host};
};

}  // namespace pictavo::fuzz
