/*
 * Holds loaded assets in one static map and moves an asset's count together with the count on its
 * bundle. Add and Hit raise both through BundleMgr::RetainCached, and Release lowers both. Del and
 * Clear only forget entries. ConnectToBundleMgr must run before the bundle manager unloads
 * anything, since the entries of an unloaded bundle are dropped through the callback it installs.
 */
#include "assets/bundle_asset.h"

#include "assets/bundle_mgr.h"
#include "assets/used_at_clock.h"
#include "scenix/log.h"

namespace GF::Resource::Bundle {

// The pointer comparison matters when the key was released and added again: an older BundleAsset
// must not remove the newer entry that now holds its key.
void BundleAsset::Del() const {
  auto it = BundleAssetCache::Loaded().find(RelPath);
  if (it != BundleAssetCache::Loaded().end() && it->second.get() == this) BundleAssetCache::Del(RelPath);
}

std::shared_ptr<scenix::Object> BundleAssetCache::Get(std::string_view relPath) {
  auto it = _loaded.find(relPath);
  return it == _loaded.end() ? nullptr : Hit(it);
}

std::shared_ptr<scenix::Object> BundleAssetCache::GetLowercased(std::string_view path) {
  auto it = _loaded.find(Lowercased(path));
  return it == _loaded.end() ? nullptr : Hit(it);
}

std::shared_ptr<scenix::Object> BundleAssetCache::Hit(Map::iterator entry) {
  const std::shared_ptr<BundleAsset>& asset = entry->second;  // retaining the bundle leaves the cache alone
  const std::int64_t now = UsedAtNow();
  asset->RefCount += 1;
  asset->UsedAt = now;
  BundleMgr::RetainCached(asset, now);
  return asset->Object;
}

bool BundleAssetCache::Add(const std::string& relPath, const std::shared_ptr<scenix::Object>& obj,
                           const std::string& bundlePath) {
  // A duplicate key takes no reference on the asset or on the bundle, so a caller that gets false
  // has nothing to give back.
  if (_loaded.count(relPath) != 0) {
    scenix::Log::Warning("BundleAssetCache.Add: {0} is cached already", relPath);
    return false;
  }
  auto asset = std::make_shared<BundleAsset>();
  asset->RelPath = relPath;
  asset->BundlePath = bundlePath.empty() ? relPath : bundlePath;
  asset->Object = obj;
  asset->UsedAt = UsedAtNow();
  asset->RefCount = 1;
  _loaded.emplace(relPath, asset);
  BundleMgr::RetainCached(asset, asset->UsedAt);
  return true;
}

bool BundleAssetCache::Release(std::string_view relPath) {
  auto it = _loaded.find(relPath);
  // RefCount is unsigned, so the zero test keeps the decrement below from wrapping round.
  if (it == _loaded.end() || it->second->RefCount == 0) return false;
  // The bundle release below may unload the bundle and drop this entry; keep what it needs.
  const std::string bundlePath = it->second->BundlePath;
  // With RefCount 2 the first release leaves 1 and keeps the entry; the second reaches 0 and
  // erases it.
  if (--it->second->RefCount == 0) _loaded.erase(it);
  BundleMgr::Release(bundlePath);
  return true;
}

void BundleAssetCache::Del(std::string_view relPath) {
  if (auto it = _loaded.find(relPath); it != _loaded.end()) _loaded.erase(it);
}

void BundleAssetCache::Clear() { _loaded.clear(); }

bool BundleAssetCache::Contains(std::string_view relPath) { return _loaded.find(relPath) != _loaded.end(); }

std::shared_ptr<scenix::Object> BundleAssetCache::Peek(std::string_view relPath) {
  auto it = _loaded.find(relPath);
  return it == _loaded.end() ? nullptr : it->second->Object;
}

void BundleAssetCache::ConnectToBundleMgr() {
  BundleMgr::RemoveCachedAsset = [](const std::shared_ptr<BundleAsset>& asset) {
    if (asset) asset->Del();
  };
}

}  // namespace GF::Resource::Bundle
