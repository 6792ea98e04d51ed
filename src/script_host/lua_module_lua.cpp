// GF.LuaModule: the Lua host, reached through GF.LuaModule.Inst.
//
//   local peer = GF.LuaModule.Inst:CreatePeerTable("Sample.Hero", heroObject)
//   peer:Call("Greet", peer:GetTable())

#include <optional>
#include <string>

#include "script_host/lua_bindings.h"
#include "script_host/lua_module.h"

namespace GF {
namespace {

std::optional<gflua::Rest> CallPeer(const LuaPeerTable& peer, const std::string& path, gflua::Rest args) {
  return peer.Call(path, args);
}

void BindPeerTable(gflua::Env& env) {
  env.Class<LuaPeerTable>("LuaPeerTable")
      .Method("GetTable", &LuaPeerTable::GetTable, "-> any  the Lua table")
      .Method("IsDisposed", &LuaPeerTable::IsDisposed, "-> boolean  whether the table was let go")
      .Method("Dispose", &LuaPeerTable::Dispose, "lets the table go")
      .Method("GetAsPeerTable", &LuaPeerTable::GetAsPeerTable<std::string>,
          "key -> LuaPeerTable  a peer table of a sub-table")
      .Method("Call", &CallPeer, "path, ... -> ...  calls the function at a dotted path with the table first");
}

}  // namespace

void BindLuaModule(gflua::Env& env) {
  BindPeerTable(env);
  env.Class<LuaModule>("GF.LuaModule")
      .Base<scenix::MonoBehaviour>()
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
