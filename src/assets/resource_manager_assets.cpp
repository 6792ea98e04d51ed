// The facade's bundle and asset forwards.

#include "assets/bundle_asset.h"
#include "assets/bundle_config.h"
#include "assets/resource_manager.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/log.h"

namespace GF::Resource {
namespace {

using Bundle::BundleConfig;
using Bundle::BundleMgr;

// Loading, the lookup after an asynchronous load and unloading all name bundles through this one
// call, so they agree on the table key.
std::string BundleNameOf(const std::string& relPath) { return BundleConfig::GetBundleName(relPath, false, true); }

std::shared_ptr<scenix::TextAsset> TextAssetAt(const std::string& relPath) {
  // The cast gives null for an asset of another type, so callers treat it just like a missing one.
  return std::dynamic_pointer_cast<scenix::TextAsset>(ResourceManager::LoadAsset(relPath));
}

}  // namespace

void ResourceManager::PreloadManifest() { BundleMgr::Init(); }

void ResourceManager::DisposeAll() {
  // This forgets the open bundles without unloading them. The engine call at the end does that,
  // once the asset cache and the configuration have been reset.
  BundleMgr::Reset();
  AssetsMgr::Inst()->Reset();
  BundleConfig::Reset();
  scenix::AssetBundle::UnloadAllAssetBundles(true);
}

ResourceManager::Bundle ResourceManager::Load(const std::string& relPath, bool) {
  // The bundle itself gets no reference, but when this call opens it, each of its dependencies
  // still gets one.
  return BundleMgr::Load(BundleNameOf(relPath), false);
}

void ResourceManager::LoadAsync(const std::string& relPath, BundleCallback callback) {
  // The routine runs on the asset manager, so the caller needs no component of its own.
  AssetsMgr::Inst()->StartCoroutine(LoadBundleAsync(relPath, std::move(callback)));
}

// The parameters are taken by value because the routine goes on after the caller's strings may be
// gone.
scenix::Routine ResourceManager::LoadBundleAsync(std::string relPath, BundleCallback callback) {
  const std::string bundleName = BundleNameOf(relPath);
  SCENIX_YIELD_FROM(BundleMgr::LoadAsync(bundleName, false));
  Bundle bundle;
  // The asynchronous load returns no result, so success is read from the open table afterwards. On
  // failure the callback still runs, with a null bundle, so a caller waiting for it always hears
  // back once the load has ended.
  if (!BundleMgr::TryGet(bundleName, bundle) || !scenix::IsAlive(bundle)) {
    scenix::Log::Error("LoadBundleAsync Parcel Is Null. \n bundleName:{0}", bundleName);
    bundle = nullptr;
  }
  if (callback) callback(bundle);
}

void ResourceManager::UnloadBundle(const std::string& relPath) { BundleMgr::UnloadBundle(BundleNameOf(relPath)); }

ResourceManager::Object ResourceManager::LoadAsset(const std::string& relPath) {
  return AssetsMgr::Inst()->LoadAsset(relPath, "");
}

std::shared_ptr<AsyncResItem> ResourceManager::LoadAssetAsync(const std::string& relPath,
                                                              AssetsMgr::ObjectCallback callback) {
  return AssetsMgr::Inst()->LoadAssetAsync(relPath, std::move(callback));
}

bool ResourceManager::Release(const std::string& relPath) {
  // Cache keys are stored in lower case, so the path is folded before the lookup.
  return GF::Resource::Bundle::BundleAssetCache::Release(scenix::ToLowerAscii(relPath));
}

ResourceManager::Object ResourceManager::Instantiate(const std::string& path) {
  return AssetsMgr::Inst()->Instantiate(path);
}

void ResourceManager::InstantiateObjAsync(const std::string& path, AssetsMgr::CloneCallback callback,
                                          const std::string& id) {
  AssetsMgr::Inst()->InstantiateObjAsync(path, std::move(callback), id);
}

void ResourceManager::InstantiateAsync(const std::string& path, AssetsMgr::CloneCallback callback,
                                       const std::string& callbackObj) {
  AssetsMgr::Inst()->InstantiateAsync(path, std::move(callback), callbackObj);
}

ResourceManager::Object ResourceManager::LoadUISound(const std::string& relPath) {
  return AssetsMgr::Inst()->LoadUISound(relPath, "");
}

ResourceManager::Object ResourceManager::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
  return AssetsMgr::Inst()->LoadSprite(atlasName, spriteName);
}

void ResourceManager::LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                                      AssetsMgr::ObjectCallback callback) {
  AssetsMgr::Inst()->LoadSpriteAsync(atlasName, spriteName, std::move(callback));
}

std::optional<std::string> ResourceManager::LoadBytes(const std::string& relPath) {
  // This is a full asset load and takes a cache reference that is not given back here; a caller
  // done with the asset has to call Release with the same path.
  auto text = TextAssetAt(relPath);
  if (!scenix::IsAlive(text)) return std::nullopt;
  return text->bytes();
}

std::optional<std::string> ResourceManager::LoadText(const std::string& relPath) {
  auto text = TextAssetAt(relPath);
  if (!scenix::IsAlive(text)) return std::nullopt;
  return text->text();
}

void ResourceManager::ConnectBundleReads() {
  // Until this has run, bundle-mode reads of scripts and shared files give nothing. Going through
  // function slots lets the file-reading code work without calling the asset loads directly.
  BundleReads().bytes = [](const std::string& assetPath) { return LoadBytes(assetPath); };
  BundleReads().text = [](const std::string& assetPath) { return LoadText(assetPath); };
}

}  // namespace GF::Resource
