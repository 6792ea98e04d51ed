#include "assets/bundle_asset.h"

#include "assets/bundle_mgr.h"
#include "files/common.h"
#include "scenix/log.h"

namespace GF::Resource::Bundle {

void BundleAsset::Del() const {
  auto it = BundleAssetCache::Loaded().find(RelPath);
  if (it != BundleAssetCache::Loaded().end() && it->second.get() == this) BundleAssetCache::Del(RelPath);
}

std::shared_ptr<scenix::Object> BundleAssetCache::Get(const std::string& relPath) {
  auto it = _loaded.find(relPath);
  if (it == _loaded.end()) return nullptr;
  const std::shared_ptr<BundleAsset> asset = it->second;
  asset->RefCount += 1;
  asset->UsedAt = Utils::Common::GetTimestamp();
  BundleMgr::Retain(asset->BundlePath, asset);
  return asset->Object;
}

bool BundleAssetCache::Add(const std::string& relPath, const std::shared_ptr<scenix::Object>& obj,
                           const std::string& bundlePath) {
  if (_loaded.count(relPath) != 0) {
    scenix::Log::Warning("BundleAssetCache.Add: {0} is cached already", relPath);
    return false;
  }
  auto asset = std::make_shared<BundleAsset>();
  asset->RelPath = relPath;
  asset->BundlePath = bundlePath.empty() ? relPath : bundlePath;
  asset->Object = obj;
  asset->UsedAt = Utils::Common::GetTimestamp();
  asset->RefCount = 1;
  _loaded.emplace(relPath, asset);
  BundleMgr::Retain(asset->BundlePath, asset);
  return true;
}

bool BundleAssetCache::Release(const std::string& relPath) {
  auto it = _loaded.find(relPath);
  if (it == _loaded.end() || it->second->RefCount == 0) return false;
  // The bundle release below may unload the bundle and drop this entry; keep what it needs.
  const std::string bundlePath = it->second->BundlePath;
  if (--it->second->RefCount == 0) _loaded.erase(it);
  BundleMgr::Release(bundlePath);
  return true;
}

void BundleAssetCache::Del(const std::string& relPath) { _loaded.erase(relPath); }

void BundleAssetCache::Clear() { _loaded.clear(); }

bool BundleAssetCache::Contains(const std::string& relPath) { return _loaded.count(relPath) != 0; }

std::shared_ptr<scenix::Object> BundleAssetCache::Peek(const std::string& relPath) {
  auto it = _loaded.find(relPath);
  return it == _loaded.end() ? nullptr : it->second->Object;
}

void BundleAssetCache::ConnectToBundleMgr() {
  BundleMgr::RemoveCachedAsset = [](const std::shared_ptr<BundleAsset>& asset) {
    if (asset) asset->Del();
  };
}

}  // namespace GF::Resource::Bundle
