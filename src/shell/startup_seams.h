#pragma once
// The calls the main object makes into layers built above the shell. The application wires each
// one when it links the layer and then requires them all (RequireConnected), so the product never
// skips a start-up step; the main object skips an unwired seam, so the shell runs on its own in tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The names of the seams nothing is connected to, in declaration order.
std::vector<std::string> UnconnectedSeams(const StartupSeams& seams);
// Raises std::logic_error "start-up seams not connected: a, b" when any seam is unconnected.
void RequireConnected(const StartupSeams& seams);

}  // namespace GF
