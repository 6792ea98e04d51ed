// The lookups behind CreateByNew and GetPeerTable: a class module's New and an extension class's
// Extend, and the instance table among their results.

#include <fmt/format.h>

#include "scenix/log.h"
#include "script_host/lua_module.h"

namespace GF {

// The import must yield a table and its New must be a function; New is handed back uncalled.
// Either failure raises, so the caller gets no empty reference.
gflua::Ref LuaModule::NewFunctionOf(const std::string& luaPath) {
  gflua::Value module = Import(luaPath);
  const gflua::Ref* table = module.AsRef();
  if (table == nullptr || !table->IsTable()) {
    scenix::Log::Error("LuaModule CreateByNew failed: {0}", luaPath);
    throw gflua::Error(fmt::format("LuaModule CreateByNew failed: {0}", luaPath));
  }
  gflua::Value construct = table->Get<gflua::Value>("New");
  if (construct.Type() != LUA_TFUNCTION) {
    throw gflua::Error(fmt::format("LuaModule CreateByNew: the class module {0} has no function New", luaPath));
  }
  return *construct.AsRef();
}

// A value that is not a table gives an empty reference, so the caller has to test for that before
// calling; a table without Extend raises instead.
gflua::Ref LuaModule::ExtendFunctionOf(const gflua::Value& o) {
  if (o.Type() != LUA_TTABLE) return {};
  gflua::Value extend = o.AsRef()->Get<gflua::Value>("Extend");
  if (extend.Type() != LUA_TFUNCTION) throw gflua::Error("LuaModule GetPeerTable: the class has no function Extend");
  return *extend.AsRef();
}

// Only the first result counts: a function returning nil and then a table yields an empty
// reference, while one returning nothing at all raises.
gflua::Ref LuaModule::FirstTable(const gflua::Rest& results, std::string_view function, std::string_view what) {
  if (results.empty()) throw gflua::Error(fmt::format("LuaModule: {0} of {1} returned nothing", function, what));
  const gflua::Ref* first = results.front().AsRef();
  return first != nullptr && first->IsTable() ? *first : gflua::Ref();
}

}  // namespace GF
