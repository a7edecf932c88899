#include "tools/tool_hooks.h"

#include <map>

namespace pictavo {

namespace {
// The hooks are plain functions of the Editor, so one table serves every window.
std::map<int, ToolHooks>& HookTable() {
    static std::map<int, ToolHooks> table;
    return table;
}

CanvasKeyHook gKeyHook = nullptr;
}  // namespace

void SetToolHooks(int toolType, ToolHooks hooks) {
    HookTable()[toolType] = hooks;
}

const ToolHooks* FindToolHooks(int toolType) {
    const auto it = HookTable().find(toolType);
    return it == HookTable().end() ? nullptr : &it->second;
}

void SetCanvasKeyHook(CanvasKeyHook hook) {
    gKeyHook = hook;
}

CanvasKeyHook FindCanvasKeyHook() {
    return gKeyHook;
}

}  // namespace pictavo
