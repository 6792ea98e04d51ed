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

// The arguments after the path travel as one pack and reach the Lua function unchanged, so a
// function that expects self needs the table passed explicitly, as in peer:Call("Greet",
// peer:GetTable()). The optional keeps a call that found no function apart from a function that
// ran and returned nothing.
std::optional<gflua::Rest> CallPeer(const LuaPeerTable& peer, const std::string& path, gflua::Rest args) {
  return peer.Call(path, args);
}

// The table a script hands to SetTable; nil leaves the wrapper without one.
gflua::Ref TableArgument(gflua::Ref table) {
  // The empty reference is tested first, so nil passes through and a type is read only from a real
  // value. In a colon call the wrapper is argument 1, which makes the table argument 2:
  // peer:SetTable(5) raises "table expected, got number".
  if (table && !table.IsTable()) {
    throw gflua::BadArgument(2, fmt::format("table expected, got {}", lua_typename(table.State(), table.Type())));
  }
  return table;
}

void BindPeerTable(gflua::Env& env) {
  // Get and Set are each registered twice, for an integer index and for a string key, so
  // peer:Get(1) reads element 1 and peer:Get("hp") reads the field hp. Values cross as
  // gflua::Value, which leaves their Lua type open.
  env.Class<LuaPeerTable>("LuaPeerTable")
      .Method("GetTable", &LuaPeerTable::GetTable, "-> any  the wrapped Lua table; nil when none is")
      .Method("SetTable", [](LuaPeerTable& peer, gflua::Ref table) { peer.SetTable(TableArgument(std::move(table))); },
          "[table]  wraps another table (nil: none); raises an error for a value that is no table")
      .Method("Get", &LuaPeerTable::Get<gflua::Value, lua_Integer>, "index -> any  the table's element at index; nil when it is absent or no table is wrapped")
      .Method("Get", &LuaPeerTable::Get<gflua::Value, std::string>, "key -> any  the table's field key; nil when it is absent or no table is wrapped")
      .Method("Set", [](const LuaPeerTable& peer, lua_Integer index, gflua::Value value) { peer.Set(index, value); },
          "index, [value]  sets the table's element at index; nothing when no table is wrapped")
      .Method("Set", [](const LuaPeerTable& peer, const std::string& key, gflua::Value value) { peer.Set(key, value); },
          "key, [value]  sets the table's field key; nothing when no table is wrapped")
      .Method("IsDisposed", &LuaPeerTable::IsDisposed, "-> boolean  whether no table is wrapped, or its Lua environment was disposed")
      .Method("Dispose", &LuaPeerTable::Dispose, "releases the wrapped table and forgets it; nothing the second time")
      .Method("GetAsPeerTable", &LuaPeerTable::GetAsPeerTable<std::string>,
          "key -> LuaPeerTable  a new wrapper of the sub-table at key; nil when that field holds no table")
      .Method("Call", &CallPeer, "path, ... -> ...  calls the function at a dotted path (a.b.f) with the arguments as given (no implicit "
          "self) and answers its results; nil when no table is wrapped or no function is there");
}

}  // namespace

void BindLuaModule(gflua::Env& env) {
  // CreatePeerTable and GetPeerTable below answer LuaPeerTable objects, whose methods scripts
  // reach through this registration.
  BindPeerTable(env);
  // CreatePeerTable and GetPeerTable are member templates, so lambdas fix their parameters to
  // gflua::Value and hand the script's target or component on as it came; the plain methods are
  // bound by pointer. If the first result of New is not a table, the script gets a wrapper that
  // holds none, whereas GetPeerTable answers null when its first argument is not a table.
  ComponentFace<LuaModule>(env)
      .StaticProperty("Inst", [] { return LuaModule::Inst(); }, "the Lua host component")
      .Method("CreatePeerTable", [](LuaModule& host, const std::string& luaPath,
                                    gflua::Value target) { return host.CreatePeerTable(luaPath, target); },
          "luaPath [, target] -> LuaPeerTable  a wrapper of what the module's New(target) answers (the module at "
          "luaPath is required first); raises the module's errors")
      .Method("GetPeerTable", [](LuaModule& host, gflua::Value o, gflua::Value component,
                                 const std::string& url) { return host.GetPeerTable(o, component, url); },
          "[target], [component], url -> LuaPeerTable  a wrapper of what the extension class target's Extend answers "
          "for a UI component")
      .Method("Import", &LuaModule::Import, "moduleName -> any  requires a script module and answers what it returns; raises its error")
      .Method("TotalMemory", &LuaModule::TotalMemory, "-> number  the Lua heap in use, in kilobytes")
      .Method("GameDebug", &LuaModule::GameDebug, "calls the scripts' global \"OpenDebugLua\" when it is defined")
      .Method("FinishHotUpdate", &LuaModule::FinishHotUpdate, "calls the scripts' global \"GlobalFinishHotUpdate\" when it is defined")
      .Method("SetLoadingPercent", &LuaModule::SetLoadingPercent,
          "percent, finishedSize, totalSize  calls the scripts' global \"GlobalLoadingPercent\" with the three values "
          "when it is defined");
}

}  // namespace GF
