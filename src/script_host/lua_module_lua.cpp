// GF.LuaModule: the Lua host, reached through GF.LuaModule.Inst.
//
//   local peer = GF.LuaModule.Inst:CreatePeerTable("Sample.Hero", heroObject)
//   peer:Call("Greet", peer:GetTable())
//   peer:Set("hp", 10) print(peer:Get("hp"))

#include <fmt/format.h>

#include <optional>
#include <string>

#include "script_host/faces/component_face.h"
#include "script_host/lua_bindings.h"
#include "script_host/lua_module.h"

namespace GF {
namespace {

std::optional<gflua::Rest> CallPeer(const LuaPeerTable& peer, const std::string& path, gflua::Rest args) {
  return peer.Call(path, args);
}

// The table a script hands to SetTable; nil leaves the wrapper without one.
gflua::Ref TableArgument(gflua::Ref table) {
  if (table && !table.IsTable()) {
    throw gflua::BadArgument(2, fmt::format("table expected, got {}", lua_typename(table.State(), table.Type())));
  }
  return table;
}

void BindPeerTable(gflua::Env& env) {
  env.Class<LuaPeerTable>("LuaPeerTable")
      .Method("GetTable", &LuaPeerTable::GetTable, "-> any  the Lua table")
      .Method("SetTable", [](LuaPeerTable& peer, gflua::Ref table) { peer.SetTable(TableArgument(std::move(table))); },
          "[table]  wraps another table (or none)")
      .Method("Get", &LuaPeerTable::Get<gflua::Value, lua_Integer>, "index -> any  an element of the table")
      .Method("Get", &LuaPeerTable::Get<gflua::Value, std::string>, "key -> any  a field of the table")
      .Method("Set", [](const LuaPeerTable& peer, lua_Integer index, gflua::Value value) { peer.Set(index, value); },
          "index, [value]  sets an element of the table")
      .Method("Set", [](const LuaPeerTable& peer, const std::string& key, gflua::Value value) { peer.Set(key, value); },
          "key, [value]  sets a field of the table")
      .Method("IsDisposed", &LuaPeerTable::IsDisposed, "-> boolean  whether the table was let go")
      .Method("Dispose", &LuaPeerTable::Dispose, "lets the table go")
      .Method("GetAsPeerTable", &LuaPeerTable::GetAsPeerTable<std::string>,
          "key -> LuaPeerTable  a peer table of a sub-table")
      .Method("Call", &CallPeer, "path, ... -> ...  calls the function at a dotted path with the arguments as given");
}

}  // namespace

void BindLuaModule(gflua::Env& env) {
  BindPeerTable(env);
  ComponentFace<LuaModule>(env)
      .StaticProperty("Inst", [] { return LuaModule::Inst(); }, "the Lua host")
      .Method("CreatePeerTable", [](LuaModule& host, const std::string& luaPath,
                                    gflua::Value target) { return host.CreatePeerTable(luaPath, target); },
          "luaPath [, target] -> LuaPeerTable  an instance of a Lua class, bound to a host object")
      .Method("GetPeerTable", [](LuaModule& host, gflua::Value o, gflua::Value component,
                                 const std::string& url) { return host.GetPeerTable(o, component, url); },
          "[target], [component], url -> LuaPeerTable  the peer table of a component or of a UI object")
      .Method("Import", &LuaModule::Import, "moduleName -> any  requires a script module")
      .Method("TotalMemory", &LuaModule::TotalMemory, "-> number  the script heap in kilobytes")
      .Method("GameDebug", &LuaModule::GameDebug, "calls the scripts' \"OpenDebugLua\"")
      .Method("FinishHotUpdate", &LuaModule::FinishHotUpdate, "calls the scripts' \"GlobalFinishHotUpdate\"")
      .Method("SetLoadingPercent", &LuaModule::SetLoadingPercent,
          "percent, finishedSize, totalSize  calls the scripts' \"GlobalLoadingPercent\"");
}

}  // namespace GF
