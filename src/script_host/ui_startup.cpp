/*
 * Fills the startup seams with closures that lead UI work to the Lua host, the window manager and
 * the font helpers. ConnectUI runs none of them: the PaneUtils callbacks and the texture loader
 * are set only once installPaneUtilsCallbacks is called, while PaneManager::CurrentLuaEnv is set
 * at once.
 */
#include "script_host/ui_startup.h"

#include <string>

#include "assets/resource_manager.h"
#include "paneui/fonts.h"
#include "paneui/loader.h"
#include "script_host/lua_module.h"
#include "ui/pane_manager.h"
#include "ui/pane_utils.h"

namespace GF {

void ConnectUI(StartupSeams& seams) {
  using Resource::UI::PaneManager;
  seams.installPaneUtilsCallbacks = [] {
    PaneUtils::PlayClip = [](std::shared_ptr<scenix::AudioClip> clip, float volumeScale) {
      PaneManager::PlaySound(clip, volumeScale);
    };
    PaneUtils::CreatePeerTable = [](std::string luaPath, std::shared_ptr<Resource::UI::PaneBase> target) {
      return LuaModule::Inst()->CreatePeerTable(luaPath, target);
    };
    PaneUtils::GetPeerTable = [](gflua::Value table, std::shared_ptr<paneui::UIComponent> component, std::string url) {
      return LuaModule::Inst()->GetPeerTable(table, component, url);
    };
    PaneUtils::ConnectToolkitSounds();
    // Loaders show textures by asset path the way every other asset is found: bundles or project files.
    paneui::UILoader::SetExternalLoader([](const std::string& path) {
      // An asset of another type casts to null, so the loader receives no texture for it.
      return std::dynamic_pointer_cast<scenix::Texture>(Resource::ResourceManager::LoadAsset(path));
    });
  };
  seams.initPaneManager = [] { PaneManager::Init(); };
  seams.defaultFontName = [] { return std::string(paneui::kDefaultFontName); };
  seams.registerFont = [](const std::string& name) { PaneUtils::RegisterFont(name); };
  // Asks ExistInstance before Inst, so a lookup made without a LuaModule yields null.
  PaneManager::CurrentLuaEnv = []() -> gflua::Env* {
    return LuaModule::ExistInstance() ? LuaModule::Inst()->LuaEnv() : nullptr;
  };
}

}  // namespace GF
