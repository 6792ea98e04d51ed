// The per-frame hook as the Lua host runs it: LuaModule::Update calls OnGameUpdateAction (the
// GlobalUpdate its Bootstrap defined) and checks the maintenance tick, against a bare lua_pcall of
// the same function in the same environment.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/wiring.h"
#include "lua_calls/frame_script.h"
#include "scenix/application.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "shell/global_config.h"

namespace {

// A game folder holding only a Bootstrap with the frame script, played in development mode.
struct HostBench {
  std::filesystem::path game = std::filesystem::temp_directory_path() / "gfhost-bench-host-hook";
  std::shared_ptr<GF::LuaModule> host;

  HostBench() {
    auto scripts = game / "Assets/Game/Scripts/LuaScripts/Game";
    std::filesystem::create_directories(scripts);
    std::ofstream(scripts / "Bootstrap.lua") << kFrameScript;
    auto settings = scenix::Application::Settings();
    settings.platform = scenix::RuntimePlatform::LinuxEditor;
    settings.gameDir = game.string();
    scenix::Application::Configure(settings);
    GlobalConfig::IsUsedBundle = false;
    gfapp::RegisterComponentTypes();  // the Lua faces come from the registrations
    host = scenix::GameObject::Create("Main")->AddComponent<GF::LuaModule>();
    host->LaunchLua();
  }
  ~HostBench() { std::filesystem::remove_all(game); }
};

HostBench& Host() {
  static HostBench bench;
  return bench;
}

void BM_BarePcallHostFrame(benchmark::State& state) {
  lua_State* L = Host().host->LuaEnv()->State();
  lua_getglobal(L, "GlobalUpdate");
  int function = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, function);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
  }
  luaL_unref(L, LUA_REGISTRYINDEX, function);
}

void BM_HostHookFrame(benchmark::State& state) {
  GF::LuaModule& host = *Host().host;
  for (auto _ : state) host.Update();
}

BENCHMARK(BM_BarePcallHostFrame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HostHookFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
