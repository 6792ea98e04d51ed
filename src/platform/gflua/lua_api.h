#pragma once
// The Lua 5.4 C API. Debian builds Lua as C, so a Lua error is a longjmp: no C++ object with a
// destructor may be alive in a frame that raises one.

#include <lua.hpp>
