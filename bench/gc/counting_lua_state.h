#pragma once
// Every Lua state of this program allocates through a counter of its live bytes and their peak:
// luaL_newstate is defined here, so the host's environments use it as well as the plain ones.

#include <cstddef>

namespace gfbench {

// The largest heap any Lua state of the process has held, in bytes.
std::size_t PeakLuaHeapBytes();

}  // namespace gfbench
