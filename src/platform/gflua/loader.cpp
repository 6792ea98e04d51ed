// The host's loaders as searchers of package.searchers.

#include <fmt/format.h>

#include "gflua/env.h"
#include "gflua/env_state.h"

namespace gflua::detail {
namespace {

class LoaderSearcher final : public Callable {
 public:
  LoaderSearcher(Env::Loader loader, Env::SearchDescription searched)
      : loader_(std::move(loader)), searched_(std::move(searched)) {}

  // A miss returns one string, which require collects for its final message before it tries the
  // next searcher.
  int Invoke(lua_State* L) const override {  // module name
    std::string name = Convert<std::string>::Check(L, 1);
    std::string path = name;
    std::optional<std::string> bytes = loader_(path);
    if (!bytes) {
      std::string where = searched_ ? searched_(path) : "from the host loader";
      lua_pushstring(L, fmt::format("no file '{}' {}", path, where).c_str());
      return 1;
    }
    // The leading @ tells Lua that the rest is a file name, so messages and tracebacks show the
    // path itself.
    std::string chunkName = "@" + path;
    // A chunk that does not load throws, which ends the search instead of letting a later searcher
    // answer for the module.
    if (luaL_loadbufferx(L, bytes->data(), bytes->size(), chunkName.c_str(), StateOf(L).chunkMode) != LUA_OK) {
      throw Error(fmt::format("error loading module '{}' from file '{}':\n\t{}", name, path, lua_tostring(L, -1)));
    }
    Convert<std::string>::Push(L, path);
    return 2;  // the chunk and its file name, which the chunk receives as its second argument
  }
  std::string Name() const override { return "host loader"; }

 private:
  Env::Loader loader_;
  Env::SearchDescription searched_;
};

}  // namespace

// Adds the searcher after package.preload's and the searchers added before it.
void AddSearcher(lua_State* L, EnvState& state, Env::Loader loader, Env::SearchDescription searched) {
  StackRestore restore(L);
  static constexpr char kCount[] = "gflua.loaders";
  lua_getfield(L, LUA_REGISTRYINDEX, kCount);
  // The registry counts the searchers added so far. At first the field is nil, which reads as 0
  // and gives position 2; the second call reads 1 and gets position 3.
  lua_Integer position = 2 + lua_tointeger(L, -1);
  lua_pushinteger(L, position - 1);
  lua_setfield(L, LUA_REGISTRYINDEX, kCount);

  lua_getglobal(L, "package");
  if (lua_getfield(L, -1, "searchers") != LUA_TTABLE) throw Error("package.searchers is missing");
  auto length = static_cast<lua_Integer>(lua_rawlen(L, -1));
  // Moves entries up from the end so that none is overwritten before it is copied: with length 3
  // and position 2, entry 3 goes to 4, then 2 to 3.
  for (lua_Integer i = length; i >= position; --i) {
    lua_rawgeti(L, -1, i);
    lua_rawseti(L, -2, i + 1);
  }
  // The environment state owns the searcher from here on, so it outlives this call.
  PushCallable(L, state.Keep(std::make_unique<LoaderSearcher>(std::move(loader), std::move(searched))));
  lua_rawseti(L, -2, position);
}

}  // namespace gflua::detail
