#pragma once
// The calls the main object makes into layers built above the shell. The application wires each
// one when it links the layer; an unwired seam is skipped, so the shell runs on its own.

#include <functional>
#include <memory>
#include <string>

#include "scenix/coroutine.h"
#include "scenix/game_object.h"

namespace GF {

struct StartupSeams {
  // Creation of the main object (each receives the main object's scene object).
  std::function<void(scenix::GameObject&)> ensureLuaModule;
  std::function<void(scenix::GameObject&)> ensureAssetsMgr;
  // Adds the atlas provider and initialises it only when it was not there yet.
  std::function<void(scenix::GameObject&)> ensureSpriteAtlasMgr;
  std::function<void()> installPaneUtilsCallbacks;
  std::function<void()> initPaneManager;

  // Just before the first frame.
  std::function<void()> createResPathMgr;
  std::function<void()> preloadManifest;
  std::function<void()> launchLua;

  // Lua host.
  std::function<std::shared_ptr<scenix::IEnumerator>()> disposeLua;
  std::function<void()> finishHotUpdate;
  std::function<void(float, long, long)> setLoadingPercent;

  // UI toolkit fonts.
  std::function<std::string()> defaultFontName;
  std::function<void(const std::string&)> registerFont;
};

StartupSeams& Seams();

}  // namespace GF
