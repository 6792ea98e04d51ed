/*
 * Compiles Lua source in a throwaway state and dumps the resulting function into a string, or
 * hands back the compiler's message.
 */
#include "app/pack_lua.h"

#include <lua.hpp>
#include <memory>

namespace gfapp::pack {
namespace {

// lua_dump may deliver the chunk in several pieces, so each is appended; returning 0 tells it to
// go on.
int AppendChunk(lua_State*, const void* data, size_t size, void* out) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  return 0;
}

}  // namespace

std::optional<std::string> CompileLua(const std::string& source, const std::string& chunkName, std::string& error) {
  // Compiling runs no script code; the state only holds the compiled function.
  std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
  if (!state) {
    error = "cannot create a Lua state";
    return std::nullopt;
  }
  lua_State* L = state.get();
  // Mode "t" accepts source text only, so a precompiled chunk is refused here like a syntax error.
  if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
    // The message belongs to the state and must be copied before the state closes on return.
    error = lua_tostring(L, -1);
    return std::nullopt;
  }
  std::string chunk;
  lua_dump(L, &AppendChunk, &chunk, 0);
  return chunk;
}

}  // namespace gfapp::pack
