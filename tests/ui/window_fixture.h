#pragma once
// A fresh engine on a manual clock, in development mode, playing the fixture game under
// tests/fixtures/ui/windows with the real UI wiring: the Lua host and asset manager on a scene object,
// the PaneUtils callbacks installed and PaneManager.Init run, as the main object does at start-up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/project_assets.h"
#include "assets/assets_mgr.h"
#include "assets/assets_wiring.h"
#include "assets/resource_manager.h"
#include "files/errors.h"
#include "paneui/fonts.h"
#include "paneui/object_factory.h"
#include "paneui/root.h"
#include "paneui/sounds.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "script_host/lua_startup.h"
#include "script_host/ui_startup.h"
#include "shell/global_config.h"
#include "shell/startup_seams.h"
#include "ui/pane_manager.h"
#include "ui/pane_package.h"
#include "ui/pane_utils.h"

namespace ui_test {

using GF::Resource::UI::PaneBase;
using GF::Resource::UI::PaneManager;
using GF::Resource::UI::PanePackage;

inline std::string FixtureGame() { return std::string(GF_FIXTURES_DIR) + "/ui/windows"; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = scenix::Engine::ResetForTests();
    scenix::Log::SetConsoleOutput(false);
    Configure(scenix::RuntimePlatform::LinuxEditor, FixtureGame());
    GlobalConfig::IsUsedBundle = false;
    Start();
  }

  void TearDown() override {
    // Lua garbage may still hold the host's own object, which holds the environment.
    if (host && host->LuaEnv()) host->LuaEnv()->FullGc();
    PaneManager::Release();
    ResetUI();
    scenix::Engine::ResetForTests();
    GF::Seams() = {};
    GF::Resource::ResourceManager::BundleReads() = {};
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
  }

  static void Configure(scenix::RuntimePlatform platform, const std::string& gameDir) {
    auto settings = scenix::Application::Settings();
    settings.platform = platform;
    settings.gameDir = gameDir;
    scenix::Application::Configure(settings);
  }

  // The main object's UI start-up steps through the real seams, then the bootstrap.
  void Start() {
    GF::StartupSeams& seams = GF::Seams();
    GF::Resource::ConnectAssets(seams);
    GF::ConnectLuaHost(seams, nullptr);
    GF::ConnectUI(seams);
    PaneUtils::LoadAssetAtPath = gfapp::LoadProjectAsset;
    auto holder = scenix::GameObject::Create("Main");
    seams.ensureLuaModule(*holder);
    seams.ensureAssetsMgr(*holder);
    seams.installPaneUtilsCallbacks();
    seams.initPaneManager();
    host = holder->GetComponent<GF::LuaModule>();
    host->LaunchLua();
  }

  static void ResetUI() {
    PaneManager::_uiExpireTime = 60;
    PaneManager::soundManagerTable = nullptr;
    PaneManager::CurrentLuaEnv = nullptr;
    PaneBase::uiCodePath = "Game/UI/{0}/{1}";
    PaneUtils::PlayClip = nullptr;
    PaneUtils::LoadAssetAtPath = nullptr;
    PaneUtils::GetPeerTable = nullptr;
    PaneUtils::CreatePeerTable = nullptr;
    PaneUtils::ResetFontForTests();
    for (const char* name : {"Login", "Bag", "Common"}) PanePackage::UnIgnoreResBundle(name);
    paneui::UIPackage::RemoveAllPackages();
    paneui::UIPackage::unloadBundlesOnRemove = true;
    paneui::ObjectFactory::RemoveAllExtensions();
    paneui::FontManager::Clear();
    paneui::Sounds::SetPlayer(nullptr);
    paneui::UIRoot::Reset();
  }

  gflua::Env& Env() const { return *host->LuaEnv(); }
  gflua::Value Eval(const std::string& code) const { return Env().DoString(code).front(); }
  void Run(const std::string& code) const { Env().DoString(code); }

  // The events recorded since the last call, joined by " | ".
  std::string Events() const {
    auto text = Eval("local t = table.concat(Events, ' | '); Events = {}; return t").As<std::string>();
    return text;
  }

  // One frame after `seconds` of real (and game) time.
  void Wait(double seconds) {
    clock->Advance(seconds);
    scenix::Engine::Get().Step();
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<GF::LuaModule> host;
};

}  // namespace ui_test
