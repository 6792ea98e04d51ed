#pragma once
// Compiling the game's scripts at pack time, so that a syntax error fails the pack and not the game.

#include <optional>
#include <string>

namespace gfapp::pack {

// The chunk as Lua 5.4 bytecode (with its debug information, so tracebacks keep their lines); nullopt
// with the compiler's message in `error` when the source does not compile.
std::optional<std::string> CompileLua(const std::string& source, const std::string& chunkName, std::string& error);

}  // namespace gfapp::pack
