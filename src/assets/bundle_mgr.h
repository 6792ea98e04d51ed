#pragma once
// Opens bundles by bundle name together with the bundles they depend on, keeps every open bundle in one
// table and counts references to each; a bundle whose count falls to zero is unloaded with its objects
// and gives back the references it held on its dependencies. Main thread only.
//
// Dependencies come from the dependency manifest in the platform bundle ("Bundles/<Platform>/<Platform>"),
// opened by Init. Bundle files are resolved writable copy first; protected bundle files are read from
// the offset their name gives (FileUtils::FileOffset) while the settings' bundleEncrypt is on.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scenix/bundle.h"
#include "scenix/bundle_manifest.h"
#include "scenix/bundle_request.h"
#include "scenix/routine.h"

namespace GF::Resource::Bundle {

// A cached asset of the asset manager; each one retained through a bundle is remembered with it.
class BundleAsset;

class BundleMgr {
 public:
  BundleMgr() = delete;

  using Bundle = std::shared_ptr<scenix::AssetBundle>;

  struct BundleRefInfo {
    std::string RelPath;
    std::uint32_t RefCount = 0;
    std::int64_t UsedAt = 0;  // seconds since 1970 of the last retain
    std::set<std::shared_ptr<BundleAsset>> AssetsSet;
  };

  // Where a bundle's record lives, kept by each cached asset so that a cache hit retains its bundle
  // without a lookup. Records sit in a node-based map, so a slot stays valid until some record is erased;
  // an erase makes every slot stale, and a stale slot is looked up again at its next retain.
  struct RecordSlot {
    BundleRefInfo* info = nullptr;
    std::uint64_t generation = 0;
  };

  // Opens the platform bundle and its manifest (bundle mode only, once).
  static void Init();
  // Opens one bundle file by bundle name; no bookkeeping. Null (with an error) when it is in neither copy.
  static Bundle LoadBundleFromFile(const std::string& relPath);
  // Opens the bundle and its dependencies; with `isDeep` the bundle itself takes one reference.
  static Bundle Load(const std::string& relPath, bool isDeep);
  // The same over frames; run the routine on a component (StartCoroutine) or inside another routine.
  static scenix::Routine LoadAsync(std::string relPath, bool isDeep);
  static void LoadDependencies(const std::string& relPath);
  static scenix::Routine LoadDependenciesAsync(std::string relPath);
  // Direct and indirect dependencies of the lowercased name, in manifest order; empty without a manifest.
  static std::vector<std::string> GetDependencies(const std::string& relPath);
  static bool TryGet(const std::string& relPath, Bundle& bundle);

  static void Retain(const std::string& relPath, const std::shared_ptr<BundleAsset>& asset);
  // Retain(asset->BundlePath, asset) stamped `now`, through the slot the asset keeps.
  static void RetainCached(const std::shared_ptr<BundleAsset>& asset, std::int64_t now);
  static void Release(const std::string& relPath);
  static void ReleaseDependencies(const std::string& relPath);
  // Unloads an open bundle with its objects at once and drops its record; dependencies stay.
  static void UnloadBundle(const std::string& relPath);
  // Forgets every bundle, record, pending open, the platform bundle and the manifest. Running tasks stay
  // until their routines resume.
  static void Reset();

  static const std::map<std::string, BundleRefInfo>& BundleRefInfos() { return _bundleRefInfos; }

  // Removes one cached asset from the asset manager's cache when its bundle is unloaded; the asset
  // manager connects it.
  static inline std::function<void(const std::shared_ptr<BundleAsset>&)> RemoveCachedAsset;

  // For inspection.
  static const Bundle& PlatformBundle() { return _platformBundle; }
  static const std::shared_ptr<scenix::AssetBundleManifest>& Manifest() { return _manifest; }
  static bool HasPendingRequest(const std::string& relPath) { return _pendingRequests.count(relPath) != 0; }
  static bool HasRunningTask(const std::string& relPath) { return _runningTasks.count(relPath) != 0; }

 private:
  using Request = std::shared_ptr<scenix::AssetBundleCreateRequest>;

  static std::uint64_t BundleOffset(const std::string& relPath);
  // The path an asynchronous open reads, or "" when the file is in neither copy.
  static std::string AsyncOpenPath(const std::string& relPath);
  static void Enter(const std::string& relPath, const Bundle& bundle, bool isDeep);
  static BundleRefInfo& RetainRecord(const std::string& relPath, const std::shared_ptr<BundleAsset>& asset,
                                     std::int64_t now);

  // Kept ordered: scripts see the records in name order.
  static std::map<std::string, BundleRefInfo> _bundleRefInfos;
  // Counts record erasures; a RecordSlot of an older generation is stale.
  static std::uint64_t _recordGeneration;
  static std::map<std::string, Bundle> _openBundles;
  static std::map<std::string, Request> _pendingRequests;
  static std::map<std::string, Request> _runningTasks;
  static Bundle _platformBundle;
  static std::shared_ptr<scenix::AssetBundleManifest> _manifest;
};

}  // namespace GF::Resource::Bundle
