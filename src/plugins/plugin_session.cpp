/*
 * Wires the plug-in channel to the editor: what the channel needs from the host goes in as
 * callbacks, each arriving message passes to HandlePluginMessage and then to afterMessage, and a
 * menu click reaches RunPlugin through the editor's command table.
 */
#include "plugins/plugin_session.h"

#include "editor/editor.h"
#include "picture/app_folder.h"
#include "plugins/plugin_menu.h"
#include "plugins/plugin_protocol.h"

namespace pictavo {

namespace {
const QString kRunCommand = QStringLiteral("mnuPluginsRun");
}  // namespace

PluginSession::PluginSession(Editor& editor) : mEditor(editor) {
    wc.SetStarter([&editor](const QString& program, const QStringList& arguments) {
        return editor.host.StartProgram(program, arguments);
    });
    wc.SetAckDeadline(kAckDeadlineMs);
    wc.SetDeliveryGate([&editor] { return !editor.host.Busy(); });
    QObject::connect(&wc, &WinConnect::MessageArrived, &wc, [this](const QString& text) {
        HandlePluginMessage(mEditor, wc, text);
        if (afterMessage) afterMessage();
    });
    mEditor.commands[kRunCommand] = [this](Editor&, int index) { RunPlugin(index); };
}

PluginSession::~PluginSession() {
    // The command's lambda holds this session, so it must leave the table before the session goes.
    mEditor.commands.erase(kRunCommand);
}

void PluginSession::RunPlugin(int index) {
    const QString file = PluginMenuTag(mEditor, index);
    // A plug-in that cannot be started gives no message.
    if (!file.isEmpty()) wc.Run(AppPath(QStringLiteral("Plugins/")) + file);
}

}  // namespace pictavo
