/*
 * Holds one process-wide set of callable hooks and checks that none was left empty. Code that
 * wires a layer assigns into the object Seams() returns. RequireConnected turns the list from
 * UnconnectedSeams into a single error, so it has to run after the wiring is done.
 */
#include "shell/startup_seams.h"

#include <stdexcept>

namespace GF {

StartupSeams& Seams() {
  static StartupSeams seams;
  return seams;
}

std::vector<std::string> UnconnectedSeams(const StartupSeams& seams) {
  // Written out by hand in the order the struct declares its members. A member added there without
  // a row here is not checked, so RequireConnected would pass with it empty.
  const std::pair<const char*, bool> connected[] = {
      {"ensureLuaModule", static_cast<bool>(seams.ensureLuaModule)},
      {"ensureAssetsMgr", static_cast<bool>(seams.ensureAssetsMgr)},
      {"ensureSpriteAtlasMgr", static_cast<bool>(seams.ensureSpriteAtlasMgr)},
      {"installPaneUtilsCallbacks", static_cast<bool>(seams.installPaneUtilsCallbacks)},
      {"initPaneManager", static_cast<bool>(seams.initPaneManager)},
      {"createResPathMgr", static_cast<bool>(seams.createResPathMgr)},
      {"preloadManifest", static_cast<bool>(seams.preloadManifest)},
      {"launchLua", static_cast<bool>(seams.launchLua)},
      {"disposeLua", static_cast<bool>(seams.disposeLua)},
      {"finishHotUpdate", static_cast<bool>(seams.finishHotUpdate)},
      {"setLoadingPercent", static_cast<bool>(seams.setLoadingPercent)},
      {"defaultFontName", static_cast<bool>(seams.defaultFontName)},
      {"registerFont", static_cast<bool>(seams.registerFont)},
  };
  std::vector<std::string> missing;
  for (const auto& [name, wired] : connected) {
    if (!wired) missing.emplace_back(name);
  }
  return missing;
}

void RequireConnected(const StartupSeams& seams) {
  const auto missing = UnconnectedSeams(seams);
  if (missing.empty()) return;
  std::string message = "start-up seams not connected:";
  // With launchLua and disposeLua empty, the text ends in "not connected: launchLua, disposeLua".
  for (std::size_t i = 0; i < missing.size(); ++i) message += (i == 0 ? " " : ", ") + missing[i];
  throw std::logic_error(message);
}

}  // namespace GF
