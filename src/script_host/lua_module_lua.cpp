// GF.LuaModule: the Lua host, reached through GF.LuaModule.Inst.
//
// Inst:CreatePeerTable(luaPath, target) -> LuaPeerTable   the class module's New(target) as a peer
// Inst:GetPeerTable(class, component, url) -> LuaPeerTable|nil   class.Extend(component, url)
// Inst:Import(name) -> value                            the module's value, run once per name
// Inst:TotalMemory() -> number                          the Lua heap in kilobytes
// Inst:GameDebug(), Inst:FinishHotUpdate(), Inst:SetLoadingPercent(p, done, total)
//
// LuaPeerTable: peer:GetTable(), peer:IsDisposed(), peer:Dispose(), peer:GetAsPeerTable(key),
//               peer:Call("a.b.f", ...) -> results (nothing when no function is there)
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
      .Method("GetTable", &LuaPeerTable::GetTable)
      .Method("IsDisposed", &LuaPeerTable::IsDisposed)
      .Method("Dispose", &LuaPeerTable::Dispose)
      .Method("GetAsPeerTable", &LuaPeerTable::GetAsPeerTable<std::string>)
      .Method("Call", &CallPeer);
}

}  // namespace

void BindLuaModule(gflua::Env& env) {
  BindPeerTable(env);
  env.Class<LuaModule>("GF.LuaModule")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return LuaModule::Inst(); })
      .Method("CreatePeerTable", [](LuaModule& host, const std::string& luaPath,
                                    gflua::Value target) { return host.CreatePeerTable(luaPath, target); })
      .Method("GetPeerTable", [](LuaModule& host, gflua::Value o, gflua::Value component,
                                 const std::string& url) { return host.GetPeerTable(o, component, url); })
      .Method("Import", &LuaModule::Import)
      .Method("TotalMemory", &LuaModule::TotalMemory)
      .Method("GameDebug", &LuaModule::GameDebug)
      .Method("FinishHotUpdate", &LuaModule::FinishHotUpdate)
      .Method("SetLoadingPercent", &LuaModule::SetLoadingPercent);
}

}  // namespace GF
