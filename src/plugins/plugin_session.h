#pragma once

#include <functional>

#include "plugins/win_connect.h"

namespace pictavo {

class Editor;

// The editor's side of the plug-ins: the channel wc and the mnuPluginsRun command. A session
// with a plug-in, in order:
// 1. The user chooses the plug-in's item; the editor starts the file with "&" + its address.
// 2. The plug-in answers "@" + its address; the editor writes the current document to the
//    exchange file and sends "$" + the file's path.
// 3. The plug-in may send "+"; the editor writes each open document in turn and sends
//    "-" + n + "-" + path after each.
// 4. The plug-in writes its result to the same path and sends ">", "<" or "!"; it may exit at
//    any time. The latest "@" names the one peer the editor serves.
//
// The editor serves one plug-in at a time, and no plug-in can hold it: each message to the
// plug-in has kAckDeadlineMs to be acknowledged, and messages from it wait while a handler of
// the editor lets other events run (Host::Busy).
class PluginSession {
public:
    static constexpr int kAckDeadlineMs = 5000;

    // Registers the mnuPluginsRun command, which starts plug-ins through the editor's host.
    explicit PluginSession(Editor& editor);
    ~PluginSession();
    PluginSession(const PluginSession&) = delete;
    PluginSession& operator=(const PluginSession&) = delete;

    WinConnect wc;
    // Runs after each handled message.
    std::function<void()> afterMessage;

    // Click of mnuPluginsRun(index): starts that item's plug-in file.
    void RunPlugin(int index);

private:
    Editor& mEditor;
};

}  // namespace pictavo
