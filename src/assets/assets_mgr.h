#pragma once
// Loads single assets out of bundles, synchronously or through a queue worked off one asset at a time,
// into the reference-counted asset cache; every 60 s of game time lets other parts expire their objects
// and then frees what nothing references. In development mode assets come uncached from the project's
// "Assets/BundleResources" folder through LoadMainAssetAtPath. Main thread only.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/async_res_item.h"
#include "scenix/routine.h"
#include "shell/singleton_mono.h"

namespace GF::Resource {

class AssetsMgr : public SingletonMono<AssetsMgr> {
 public:
  using ObjectCallback = AsyncResItem::Callback;
  using CloneCallback = std::function<void(const std::shared_ptr<scenix::Object>&, const std::string&)>;

  struct AsyncLoadAsset {
    bool IsLoading = false;
    std::deque<std::shared_ptr<AsyncResItem>> loadList;
  };
  static AsyncLoadAsset resAsyncLoadAsset;

  bool AutoUnloadUsedAsset = true;
  float unloadUsedAssetTimer = 60.0f;
  bool FlushAllAsyncRequests = true;

  static inline std::function<std::shared_ptr<scenix::Object>(const std::string& projectPath)> LoadMainAssetAtPath;
  static inline std::vector<std::function<void()>> AssetsExpireCheck;
  static const std::array<const char*, 12> NormalExtension;

  std::shared_ptr<scenix::Object> LoadAsset(const std::string& resPath, const std::string& extension);
  std::shared_ptr<scenix::Object> LoadUISound(const std::string& resPath, const std::string& extension);
  std::shared_ptr<scenix::Object> LoadSprite(const std::string& atlasName, const std::string& spriteName);
  std::shared_ptr<AsyncResItem> LoadAssetAsync(const std::string& resPath, ObjectCallback callback);
  void LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName, ObjectCallback callback);

  std::shared_ptr<scenix::Object> Instantiate(const std::string& path);
  std::shared_ptr<scenix::Object> CustomInstantiate(const std::shared_ptr<scenix::Object>& obj);
  void InstantiateObjAsync(const std::string& path, CloneCallback callback, const std::string& id);
  void InstantiateAsync(const std::string& path, CloneCallback callback, const std::string& callbackObj);

  scenix::Routine LoadAssetFromAsync(AsyncLoadAsset* asyncLoadAsset);
  void CheckLoadList(AsyncLoadAsset& asyncLoad, bool flushAllAsyncRequests);

  static std::optional<std::string> GetEditorPath(const std::string& fileName, const std::string& extension);
  std::shared_ptr<scenix::Object> GetAssetEditor(const std::string& resPath, const std::string& extension);

  void UnloadUnusedAssets();
  void Reset();

  float unloadTimerElapsed() const { return _unloadUsedAssetTimer; }

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<scenix::Object> LoadFromBundle(const std::string& resPath, const std::string& extension,
                                                 bool nameStrip);

  float _unloadUsedAssetTimer = 0;
};

}  // namespace GF::Resource
