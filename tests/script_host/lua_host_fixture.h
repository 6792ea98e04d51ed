#pragma once
// A fresh engine on a manual clock with a Lua host on a scene object, in development mode, playing
// one of the fixture games under tests/fixtures/script_host/.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/resource_manager.h"
#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/exception_report.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "shell/co_util.h"
#include "shell/global_config.h"
#include "shell/startup_seams.h"

class LuaHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Engine::ResetForTests();
    clock = std::make_shared<scenix::ManualClock>();
    scenix::Engine::Get().SetClock(clock);
    scenix::Log::SetConsoleOutput(false);
    UseGame("library");
    GlobalConfig::IsUsedBundle = false;
    auto holder = scenix::GameObject::Create("Main");
    host = holder->AddComponent<GF::LuaModule>();
  }

  void TearDown() override {
    // Lua garbage may still hold the host's own object, which holds the environment: collected first,
    // so that the reset below frees both.
    if (host && host->LuaEnv()) host->LuaEnv()->FullGc();
    scenix::Engine::ResetForTests();
    GF::CoUtil::CoMap.clear();
    GF::Seams() = {};
    GF::Resource::ResourceManager::BundleReads() = {};
    scenix::SetExceptionReporter({});  // a launch installs the folding script-error reporter process-wide
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
    scenix::Log::SetConsoleOutput(true);
  }

  // Development mode in the editor, with the fixture game `name` as the game folder.
  static void UseGame(const std::string& name) {
    auto settings = scenix::Application::Settings();
    settings.platform = scenix::RuntimePlatform::LinuxEditor;
    settings.gameDir = std::string(GF_FIXTURES_DIR) + "/script_host/" + name;
    scenix::Application::Configure(settings);
  }

  void Launch(const std::string& game) {
    UseGame(game);
    host->LaunchLua();
  }

  gflua::Env& Env() const { return *host->LuaEnv(); }
  // The first result of running code in the environment.
  gflua::Value Eval(const std::string& code) const { return Env().DoString(code).front(); }

  // The message of the gflua::Error (Lua errors included) that call raises; a failure when none.
  template <class F>
  static std::string ErrorFrom(F&& call) {
    try {
      call();
    } catch (const gflua::Error& e) {
      return e.what();
    }
    ADD_FAILURE() << "no error was raised";
    return {};
  }

  // Advances the clock by dt and runs one frame, n times.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<GF::LuaModule> host;
};
