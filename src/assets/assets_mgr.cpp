/*
 * Serves asset requests from the cache first, then from the project in development mode or from a
 * bundle otherwise. Synchronous calls finish at once; asynchronous ones join a static queue that
 * LateUpdate works through, with IsLoading keeping a second load routine from starting. Bundle
 * assets are cached under their lowercased path, sprites under their own name. Update separately
 * counts game time towards the next release of unused assets.
 */
#include "assets/assets_mgr.h"

#include <exception>
#include <iostream>

#include "assets/bundle_asset.h"
#include "assets/bundle_config.h"
#include "assets/bundle_mgr.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/frame_phases.h"
#include "scenix/log.h"
#include "scenix/object_template.h"
#include "scenix/resources.h"
#include "scenix/time.h"
#include "shell/global_config.h"

namespace GF::Resource {
namespace {

using Bundle::BundleAssetCache;
using Bundle::BundleConfig;
using Bundle::BundleMgr;

void LogParcelIsNull(const std::string& key, const std::string& bundleName) {
  scenix::Log::Error("LoadAsset Parcel Is Null.\n name:{0}\n bundleName：{1}\n", key, bundleName);
}

// Loads the asset out of its open bundle and caches it; null when the bundle does not hold it.
std::shared_ptr<scenix::Object> LoadAndCache(const BundleMgr::Bundle& bundle, const std::string& key,
                                             const std::string& bundleName) {
  // A miss is not cached, so the next request asks the bundle again.
  auto object = bundle->LoadAsset(BundleConfig::GetAssetName(key));
  if (object) BundleAssetCache::Add(key, object, bundleName);
  return object;
}

std::shared_ptr<scenix::Sprite> SpriteOf(const std::shared_ptr<scenix::Object>& atlasObject,
                                         const std::string& spriteName) {
  // A null object or one of another type casts to null, so a failed atlas load ends as a null
  // sprite.
  auto atlas = std::dynamic_pointer_cast<scenix::SpriteAtlas>(atlasObject);
  return scenix::IsAlive(atlas) ? atlas->GetSprite(spriteName) : nullptr;
}

// The cached sprite under its name, with one more reference; null (and no reference) otherwise.
std::shared_ptr<scenix::Object> CachedSprite(const std::string& spriteName) {
  // Peek checks the type first, so an entry of another type under this name gains no reference.
  if (!std::dynamic_pointer_cast<scenix::Sprite>(BundleAssetCache::Peek(spriteName))) return nullptr;
  return BundleAssetCache::Get(spriteName);
}

}  // namespace

// Static, so waiting requests outlive the component and the next manager carries on with them.
AssetsMgr::AsyncLoadAsset AssetsMgr::resAsyncLoadAsset;

std::shared_ptr<scenix::Object> AssetsMgr::LoadFromBundle(const std::string& resPath, const std::string& extension,
                                                          bool nameStrip) {
  // Looked up before the mode check, so a cached asset needs neither a bundle name nor a project
  // path.
  if (auto hit = BundleAssetCache::GetLowercased(resPath)) return hit;
  if (GlobalConfig::IsDevelopmentMode()) return GetAssetEditor(resPath, extension);
  const std::string key = scenix::ToLowerAscii(resPath);
  const std::string bundleName = BundleConfig::GetBundleName(key, nameStrip, true);
  auto bundle = BundleMgr::Load(bundleName, false);
  // Only a missing bundle is logged here; an asset missing from an open bundle returns null
  // without a message.
  if (!bundle) {
    LogParcelIsNull(key, bundleName);
    return nullptr;
  }
  return LoadAndCache(bundle, key, bundleName);
}

std::shared_ptr<scenix::Object> AssetsMgr::LoadAsset(const std::string& resPath, const std::string& extension) {
  return LoadFromBundle(resPath, extension, false);
}

// Differs from LoadAsset only in the nameStrip flag that goes into the bundle name; the cache key
// is the same.
std::shared_ptr<scenix::Object> AssetsMgr::LoadUISound(const std::string& resPath, const std::string& extension) {
  return LoadFromBundle(resPath, extension, true);
}

std::shared_ptr<scenix::Object> AssetsMgr::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
  if (auto cached = CachedSprite(spriteName)) return cached;
  return SpriteOf(LoadAsset(scenix::ToLowerAscii(atlasName), ""), spriteName);
}

// On a cache hit the callback runs before this returns, and the returned item is already done.
// Otherwise the answer comes from a later queue pass.
std::shared_ptr<AsyncResItem> AssetsMgr::LoadAssetAsync(const std::string& resPath, ObjectCallback callback) {
  if (auto hit = BundleAssetCache::GetLowercased(resPath)) {
    if (callback) callback(hit);
    auto done = std::make_shared<AsyncResItem>();
    done->IsDone = true;
    done->Result = hit;
    return done;
  }
  const std::string key = scenix::ToLowerAscii(resPath);
  for (const auto& queued : resAsyncLoadAsset.loadList) {
    // Keys are compared lowercased, so requests for "UI/Icon" and "ui/icon" share one item and one
    // load. An item stays in the queue while it loads, so late requests can still join it.
    if (queued->RelPath == key) {
      queued->AddCallback(std::move(callback));
      return queued;
    }
  }
  auto item = std::make_shared<AsyncResItem>();
  item->RelPath = key;
  item->AddCallback(std::move(callback));
  resAsyncLoadAsset.loadList.push_back(item);
  return item;
}

void AssetsMgr::LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                                ObjectCallback callback) {
  if (auto cached = CachedSprite(spriteName)) {
    if (callback) callback(cached);
    return;
  }
  LoadAssetAsync(scenix::ToLowerAscii(atlasName), [atlasName, spriteName, callback](const auto& atlas) {
    // A second request for the same sprite, answered by the same atlas load, shares the cached entry.
    std::shared_ptr<scenix::Object> sprite = CachedSprite(spriteName);
    if (!sprite) {
      sprite = SpriteOf(atlas, spriteName);
      // The sprite's entry is tied to its atlas's bundle, since the sprite itself has no bundle of
      // its own.
      if (sprite) BundleAssetCache::Add(spriteName, sprite, BundleConfig::GetBundleName(atlasName, false, true));
    }
    if (callback) callback(sprite);
  });
}

std::shared_ptr<scenix::Object> AssetsMgr::Instantiate(const std::string& path) {
  auto original = LoadAsset(path, "");
  return original ? CustomInstantiate(original) : nullptr;
}

std::shared_ptr<scenix::Object> AssetsMgr::CustomInstantiate(const std::shared_ptr<scenix::Object>& obj) {
  return scenix::Instantiate(obj);
}

// The id is handed back unchanged, so a caller can tell its requests apart. A failed load still
// calls back, with a null clone.
void AssetsMgr::InstantiateObjAsync(const std::string& path, CloneCallback callback, const std::string& id) {
  LoadAssetAsync(path, [callback, id](const std::shared_ptr<scenix::Object>& original) {
    if (!callback) return;
    callback(original ? scenix::Instantiate(original) : nullptr, id);
  });
}

void AssetsMgr::InstantiateAsync(const std::string& path, CloneCallback callback, const std::string& callbackObj) {
  InstantiateObjAsync(path, std::move(callback), callbackObj);
}

scenix::Routine AssetsMgr::LoadAssetFromAsync(AsyncLoadAsset* asyncLoadAsset) {
  // The queue may have been emptied before this routine ran; lowering the flag lets later requests
  // start a new one.
  if (asyncLoadAsset->loadList.empty()) {
    asyncLoadAsset->IsLoading = false;
    co_return;
  }
  // A shared copy, not a reference into the queue: Reset may clear the list while this routine
  // waits for the bundle.
  const std::shared_ptr<AsyncResItem> item = asyncLoadAsset->loadList.front();
  std::shared_ptr<scenix::Object> object;
  // A failure inside the load (a damaged configuration, say) answers this item with nothing; the queue
  // must go on with the next one.
  try {
    if (!GlobalConfig::IsDevelopmentMode()) {
      const std::string bundleName = BundleConfig::GetBundleName(item->RelPath, false, true);
      SCENIX_YIELD_FROM(BundleMgr::LoadAsync(bundleName, false));
      BundleMgr::Bundle bundle;
      if (BundleMgr::TryGet(bundleName, bundle) && scenix::IsAlive(bundle)) {
        // The asset may have been cached by a synchronous load during the wait; then that copy is
        // used, not a second one.
        object = BundleAssetCache::Get(item->RelPath);
        if (!object) object = LoadAndCache(bundle, item->RelPath, bundleName);
      } else {
        LogParcelIsNull(item->RelPath, bundleName);
      }
    } else {
      object = GetAssetEditor(item->RelPath, "");
      item->Success = true;
    }
  } catch (const std::exception& e) {
    scenix::Log::Error("LoadAssetAsync failed: {0} err: {1}", item->RelPath, e.what());
    object = nullptr;
  }
  // Off the queue before answering, so that a request made from a callback is queued afresh.
  if (!asyncLoadAsset->loadList.empty() && asyncLoadAsset->loadList.front() == item) {
    // Reached only while this item is still the head. After a Reset the list and the flag may
    // already belong to another load, and popping would drop a request nobody answered.
    asyncLoadAsset->loadList.pop_front();
    asyncLoadAsset->IsLoading = false;
  }
  // The callbacks run last, with the flag already down, so the next LateUpdate can start the
  // following item.
  item->Finish(object);
}

void AssetsMgr::CheckLoadList(AsyncLoadAsset& asyncLoad, bool flushAllAsyncRequests) {
  if (asyncLoad.IsLoading || asyncLoad.loadList.empty()) return;
  try {
    // The member flag makes this burst happen once: the first check that finds requests answers
    // them all synchronously, and later checks load one at a time unless the flag is raised again.
    if (flushAllAsyncRequests && FlushAllAsyncRequests) {
      FlushAllAsyncRequests = false;
      // Requests that callbacks make during the burst are served in it too.
      while (!asyncLoad.loadList.empty()) {
        auto item = asyncLoad.loadList.front();
        // Removed before it is answered, so a callback asking for the same path gets a new item
        // instead of joining a finished one.
        asyncLoad.loadList.pop_front();
        item->Finish(LoadAsset(item->RelPath, ""));
      }
      asyncLoad.IsLoading = false;
      return;
    }
    // Raised before the start: a routine that ends without waiting lowers it again, and raising it
    // afterwards could leave the queue blocked.
    asyncLoad.IsLoading = true;
    StartCoroutine(LoadAssetFromAsync(&asyncLoad));
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    throw;
  }
}

// The checks come first because the references they drop decide what can be freed afterwards.
// Empty entries are skipped.
void AssetsMgr::UnloadUnusedAssets() {
  const auto checks = AssetsExpireCheck;  // a check may add or remove checks
  for (const auto& check : checks) {
    if (check) check();
  }
  scenix::Resources::UnloadUnusedAssets();
}

// Waiting requests are dropped without an answer. A routine already under way holds its own item
// and still answers it.
void AssetsMgr::Reset() {
  resAsyncLoadAsset.loadList.clear();
  resAsyncLoadAsset.IsLoading = false;
  BundleAssetCache::Clear();
}

void AssetsMgr::Update() {
  if (!AutoUnloadUsedAsset) return;
  scenix::PhaseScope phase(scenix::phase::kAssetQueue);
  _unloadUsedAssetTimer += scenix::Time::deltaTime();
  if (_unloadUsedAssetTimer < unloadUsedAssetTimer) return;
  UnloadUnusedAssets();
  // Restarts from zero rather than carrying the excess: at 59.99 s a 0.02 s frame reaches 60.01
  // and triggers the release, and the extra 0.01 s is dropped.
  _unloadUsedAssetTimer = 0;
}

// Runs whether or not automatic unloading is on, so switching that off does not stop the queue.
void AssetsMgr::LateUpdate() {
  scenix::PhaseScope phase(scenix::phase::kAssetQueue);
  CheckLoadList(resAsyncLoadAsset, true);
}

void AssetsMgr::OnDestroy() {
  // A load routine dies with its component; the next manager starts the head item again.
  resAsyncLoadAsset.IsLoading = false;
  SingletonMono<AssetsMgr>::OnDestroy();
}

}  // namespace GF::Resource
