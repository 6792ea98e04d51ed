#pragma once
// Every UI window of the game by key (package + "_" + window name): shows a window (creating it and
// loading its package on first use), hides it without destroying it (closing), and disposes windows
// that have stayed closed for _uiExpireTime seconds or more at the asset manager's next sweep. Closing
// stamps and the expiry pass read the engine's clock (its real time in whole seconds), so stepped runs
// expire windows deterministically. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gflua/env.h"
#include "gflua/value.h"
#include "paneui/package.h"
#include "scenix/asset_types.h"
#include "ui/pane_base.h"

namespace GF::Resource::UI {

class PaneManager {
 public:
  PaneManager() = delete;

  static inline std::int64_t _uiExpireTime = 60;
  static inline std::map<std::string, std::shared_ptr<PaneBase>> _openedUIs;
  static inline std::map<std::string, std::int64_t> _closedAt;
  static inline std::vector<std::string> _orderedUIs;  // most recently shown first
  static inline std::vector<std::string> _expireUIs;
  static inline std::shared_ptr<LuaPeerTable> soundManagerTable;
  // The live Lua environment (null while there is none); the Lua host connects it at start-up.
  static inline std::function<gflua::Env*()> CurrentLuaEnv;

  // The toolkit leaves bundles alone and the expiry pass runs first in every asset sweep.
  static void Init();
  static void Release();
  static void SetUIExpireTime(std::int64_t expireTime) { _uiExpireTime = expireTime; }
  static void SetUICodePath(const std::string& codePath);

  static std::shared_ptr<PaneBase> Show(const std::string& pkgName, const std::string& uiName, gflua::Rest args);
  static void Close(const std::string& key);
  static void Close(const std::string& pkgName, const std::string& uiName) { Close(pkgName + "_" + uiName); }
  // Raises GF::KeyNotFoundError for a key that is not present.
  static void Dispose(const std::string& key);
  static void Dispose(const std::string& pkgName, const std::string& uiName);
  static void DisposeAll();
  static void CloseByLayer(int layer);
  static void CloseAllExcept(int layer);
  static void CloseTop();
  static bool CheckTopUI(const std::string& key);
  static void ExpireUI();
  static std::shared_ptr<PaneBase> FindUI(const std::string& pkgName, const std::string& uiName);
  static void CallFunc(const std::string& ui, const std::string& funcName, const gflua::Rest& args);

  static void AddPackage(const std::string& pkgName);
  static void ReleasePackage(const std::string& pkgName);
  static std::shared_ptr<paneui::UIObject> AddChild(const std::shared_ptr<PaneBase>& uiBase, const std::string& pkgName,
                                                    const std::string& uiName);
  static std::string GetItemURL(const std::string& pkgName, const std::string& itemName);
  static std::shared_ptr<paneui::PackageItem> GetItemByURL(const std::string& url);
  static std::shared_ptr<paneui::UIObject> CreatePackageItem(const std::string& pkgName, const std::string& itemName);

  // Through the Lua sound manager's PlayOneShotSound: the global "SoundManager" when there is one,
  // else the module "Resources.Sound.SoundManager" made once. Raises without a Lua environment.
  static void PlaySound(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale);

  // Whole seconds of the engine's real time: the clock of closing stamps and expiry.
  static std::int64_t Now();

 private:
  static void MoveToEnd(const std::string& key);
  static void Forget(const std::string& key);
};

}  // namespace GF::Resource::UI
