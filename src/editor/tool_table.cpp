/*
 * Stores each tool's behaviour in an array indexed by tool number. A number outside the array gets
 * a shared empty entry, so Of always returns a valid reference.
 */
#include "editor/tool_table.h"

#include <cstddef>

namespace pictavo {

namespace {
constexpr ToolBehaviour kNothing{};
}  // namespace

void ToolTable::Register(ToolType tool, ToolBehaviour behaviour) {
    mEntries[std::size_t(tool)] = behaviour;
}

const ToolBehaviour& ToolTable::Of(ToolType tool) const {
    if (tool < 0 || tool > kLastToolType) return kNothing;
    return mEntries[std::size_t(tool)];
}

}  // namespace pictavo
