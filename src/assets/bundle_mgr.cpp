/*
 * Bundle opening, reference counting and unloading, all over static tables keyed by bundle name. A
 * synchronous or a frame-spread load finds the file, enters the bundle in the open table and then
 * loads its dependencies with one reference each. Release walks the same path back: at zero it
 * unloads the bundle first and then lowers the counts of its dependencies. Init has to run before
 * other loads, because without the manifest a bundle is taken to have no dependencies. Erasing
 * records moves a generation number that tells cached assets when their shortcuts to records are
 * stale.
 */
#include "assets/bundle_mgr.h"

#include <optional>

#include "android/asset_reader.h"
#include "assets/bundle_asset.h"
#include "assets/used_at_clock.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/bundle_source.h"
#include "scenix/log.h"
#include "scenix/relative_name.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"

namespace GF::Resource::Bundle {

std::map<std::string, BundleMgr::BundleRefInfo> BundleMgr::_bundleRefInfos;
std::uint64_t BundleMgr::_recordGeneration = 1;  // above the generation of an empty slot
std::map<std::string, BundleMgr::Bundle> BundleMgr::_openBundles;
// A request stays here from the start of an open until a routine collects its bundle, even if the
// routine that began it is stopped.
std::map<std::string, BundleMgr::Request> BundleMgr::_pendingRequests;
// A name stays here longer than in the pending table: until the dependencies are loaded too, or
// until its routine is destroyed.
std::map<std::string, BundleMgr::Request> BundleMgr::_runningTasks;
BundleMgr::Bundle BundleMgr::_platformBundle;
std::shared_ptr<scenix::AssetBundleManifest> BundleMgr::_manifest;

namespace {

// Bundles in the in-package copy of an Android package are read through the package reader.
void ConnectPackageReader() {
  static bool connected = false;
  if (connected) return;
  connected = true;
  scenix::SetPackageReader({[](std::string_view path) { return android::IsPackagePath(path); },
                            [](std::string_view path) { return android::ReadPackagePath(path); }});
}

// Bundle names reach here from the manifest of a downloaded platform bundle: outside input.
bool UsableBundleName(const std::string& relPath) {
  const std::string problem = scenix::RelativeNameProblem(relPath);
  if (problem.empty()) return true;
  scenix::Log::Error("Rejected bundle name: {0} ({1})", relPath, problem);
  return false;
}

std::optional<std::string> ResolvedPath(const std::string& relativeFile) {
  std::optional<std::string> fullPath;
  ResPathMgr::GetResourceFullPath(relativeFile, false, fullPath);
  return fullPath;
}

}  // namespace

std::uint64_t BundleMgr::BundleOffset(const std::string& relPath) {
  // With encryption off a bundle starts at the first byte. The offset comes from the bundle name
  // and not the resolved path, so either copy of a file gets the same one.
  if (!EngineInit::Inst()->BundleEncrypt()) return 0;
  return static_cast<std::uint64_t>(Utils::FileUtils::FileOffset(relPath));
}

void BundleMgr::Init() {
  ConnectPackageReader();
  // A second call does nothing while the platform bundle lives; after a failed open or a Reset it
  // tries again. The bundle is kept out of the open table, so reference counting never unloads it.
  if (!GlobalConfig::IsUsedBundle || scenix::IsAlive(_platformBundle)) return;
  _platformBundle = LoadBundleFromFile(ResPathMgr::BundlePlatformName());
  _manifest = _platformBundle
                  ? _platformBundle->LoadAsset<scenix::AssetBundleManifest>(scenix::AssetBundleManifest::kObjectName)
                  : nullptr;
}

BundleMgr::Bundle BundleMgr::LoadBundleFromFile(const std::string& relPath) {
  ConnectPackageReader();
  if (!UsableBundleName(relPath)) return nullptr;
  const std::uint64_t offset = BundleOffset(relPath);
  const std::string relativeFile = ResPathMgr::BundlePathRelative() + relPath;
  std::string path;
  if (GlobalConfig::SkipsWritableCopy()) {
    // This path is built without looking for the file, so a missing bundle shows only in the
    // result of the open below.
    path = scenix::Application::streamingAssetsPath() + "/" + relativeFile;
  } else {
    std::optional<std::string> resolved = ResolvedPath(relativeFile);
    if (!resolved) {
      scenix::Log::Error("LoadBundleFromFile 文件加载失败，{0}", relPath);
      return nullptr;
    }
    path = std::move(*resolved);
  }
  // A bundle already in the table is handed out again instead of opening its file a second time.
  if (auto open = _openBundles.find(relPath); open != _openBundles.end()) return open->second;
  return scenix::AssetBundle::LoadFromFile(path, 0, offset);
}

void BundleMgr::Enter(const std::string& relPath, const Bundle& bundle, bool isDeep) {
  // The first entry wins: for a name already present neither the bundle nor the count changes.
  if (_openBundles.count(relPath)) return;
  _openBundles.emplace(relPath, bundle);
  if (isDeep) Retain(relPath, nullptr);
}

BundleMgr::Bundle BundleMgr::Load(const std::string& relPath, bool isDeep) {
  scenix::Log::Info("LoadBundle {0}", relPath);
  if (auto open = _openBundles.find(relPath); open != _openBundles.end()) {
    if (isDeep) Retain(relPath, nullptr);
    return open->second;
  }
  // The engine completes a pending open at once; the routine that started it records the bundle.
  if (auto pending = _pendingRequests.find(relPath); pending != _pendingRequests.end()) {
    // The copied pointer keeps the request alive through the call, even if its table entry is
    // erased meanwhile.
    return Request(pending->second)->assetBundle();
  }
  Bundle bundle = LoadBundleFromFile(relPath);
  if (!bundle) return nullptr;
  // Entering comes before the dependencies, so a dependency cycle finds this bundle open and ends
  // there instead of recursing.
  Enter(relPath, bundle, isDeep);
  LoadDependencies(relPath);
  return bundle;
}

std::string BundleMgr::AsyncOpenPath(const std::string& relPath) {
  if (!UsableBundleName(relPath)) return "";
  const std::string relativeFile = ResPathMgr::BundlePathRelative() + relPath;
  if (scenix::Application::isEditor() && GlobalConfig::IsUsedBundle) {
    return scenix::Application::gameDir() + "/Assets/StreamingAssets/" + relativeFile;
  }
  return ResolvedPath(relativeFile).value_or("");
}

scenix::Routine BundleMgr::LoadAsync(std::string relPath, bool isDeep) {
  ConnectPackageReader();
  scenix::Log::Info("LoadAsyncBundle {0}", relPath);
  // The open table is asked before the running one. In a dependency cycle a bundle is asked for
  // again while its own routine still runs, and waiting for that routine would never end.
  if (_openBundles.count(relPath)) {
    if (isDeep) Retain(relPath, nullptr);
    co_return;
  }
  if (_runningTasks.count(relPath)) {
    // Another routine is opening it; this one takes no reference.
    while (_runningTasks.count(relPath)) co_yield nullptr;
    co_return;
  }
  const std::string path = AsyncOpenPath(relPath);
  if (path.empty()) co_return;

  // The open of a routine that was stopped before it finished is taken over rather than repeated.
  auto pending = _pendingRequests.find(relPath);
  Request request = pending != _pendingRequests.end()
                        ? pending->second
                        : scenix::AssetBundle::LoadFromFileAsync(path, 0, BundleOffset(relPath));
  _pendingRequests[relPath] = request;
  _runningTasks[relPath] = request;
  // A routine stopped with its component must not leave later opens of the name waiting for it.
  struct AbandonGuard {
    const std::string& name;
    const Request& mine;
    ~AbandonGuard() {
      // Only this routine's own entry goes. If the name has since been given another request, that
      // entry belongs to another routine and stays.
      auto it = _runningTasks.find(name);
      if (it != _runningTasks.end() && it->second == mine) _runningTasks.erase(it);
    }
  } guard{relPath, request};
  if (!request->isDone()) co_yield request;

  _pendingRequests.erase(relPath);
  Bundle bundle = request->assetBundle();
  // A Reset while the routine waited may have unloaded the bundle already.
  if (!scenix::IsAlive(bundle)) {
    _runningTasks.erase(relPath);
    co_return;
  }
  Enter(relPath, bundle, isDeep);
  SCENIX_YIELD_FROM(LoadDependenciesAsync(relPath));
  // Routines waiting on this name resume only after this erase, when the dependencies have been
  // loaded as well.
  _runningTasks.erase(relPath);
}

void BundleMgr::LoadDependencies(const std::string& relPath) {
  // The list holds indirect dependencies too, so counts add up. If A needs B and C, and B needs C,
  // opening A leaves B at 1 and C at 2: one from B's own load and one from A's.
  for (const std::string& dependency : GetDependencies(relPath)) Load(dependency, true);
}

scenix::Routine BundleMgr::LoadDependenciesAsync(std::string relPath) {
  for (const std::string& dependency : GetDependencies(relPath)) {
    SCENIX_YIELD_FROM(LoadAsync(dependency, true));
  }
}

std::vector<std::string> BundleMgr::GetDependencies(const std::string& relPath) {
  if (!scenix::IsAlive(_manifest)) return {};
  return _manifest->GetAllDependencies(scenix::ToLowerAscii(relPath));
}

bool BundleMgr::TryGet(const std::string& relPath, Bundle& bundle) {
  auto open = _openBundles.find(relPath);
  bundle = open == _openBundles.end() ? nullptr : open->second;
  return open != _openBundles.end();
}

BundleMgr::BundleRefInfo& BundleMgr::RetainRecord(const std::string& relPath,
                                                  const std::shared_ptr<BundleAsset>& asset, std::int64_t now) {
  auto [it, created] = _bundleRefInfos.try_emplace(relPath);
  BundleRefInfo& info = it->second;
  if (created) info.RelPath = relPath;
  info.RefCount += 1;
  info.UsedAt = now;
  // The set holds an asset once however often it is retained, while the count rises each time:
  // three retains of one asset give a count of 3 and one entry.
  if (asset) info.AssetsSet.insert(asset);
  return info;
}

void BundleMgr::Retain(const std::string& relPath, const std::shared_ptr<BundleAsset>& asset) {
  RetainRecord(relPath, asset, UsedAtNow());
}

void BundleMgr::RetainCached(const std::shared_ptr<BundleAsset>& asset, std::int64_t now) {
  RecordSlot& slot = asset->BundleRecord;
  // An empty slot has generation 0 and the counter starts at 1, so the first retain takes the
  // lookup. A slot filled at 1 is used directly until any record is erased; the counter is then 2
  // and the next retain looks the record up again.
  if (slot.generation != _recordGeneration) {
    slot = {&RetainRecord(asset->BundlePath, asset, now), _recordGeneration};
    return;
  }
  // A live slot was filled by a retain of this asset, and a record's set only shrinks by the record's
  // erasure, so the asset is in the set already.
  slot.info->RefCount += 1;
  slot.info->UsedAt = now;
}

void BundleMgr::Release(const std::string& relPath) {
  auto it = _bundleRefInfos.find(relPath);
  if (it == _bundleRefInfos.end()) {
    scenix::Log::Error("Release 失败：文件不存在 {0}", relPath);
    return;
  }
  // The count is unsigned, so lowering it from 0 would wrap to 4294967295 and the bundle would
  // never be unloaded.
  if (it->second.RefCount == 0) {
    scenix::Log::Error("Release 失败：文件引用计数小于1 {0}", relPath);
    return;
  }
  if (--it->second.RefCount == 0) {
    // This may erase the record, so the iterator is not used afterwards and the dependencies are
    // found by name.
    UnloadBundle(relPath);
    ReleaseDependencies(relPath);
  }
}

void BundleMgr::ReleaseDependencies(const std::string& relPath) {
  for (const std::string& dependency : GetDependencies(relPath)) {
    auto it = _bundleRefInfos.find(dependency);
    if (it == _bundleRefInfos.end()) continue;
    // This undoes the counts of a load. With A needing B and C, and B needing C, releasing A takes
    // B from 1 to 0; B's own release takes C from 2 to 1, and A's turn at C takes it to 0.
    if (it->second.RefCount > 0) it->second.RefCount -= 1;
    if (it->second.RefCount == 0) {
      UnloadBundle(dependency);
      ReleaseDependencies(dependency);
    }
  }
}

void BundleMgr::UnloadBundle(const std::string& relPath) {
  if (auto record = _bundleRefInfos.find(relPath); record != _bundleRefInfos.end() && RemoveCachedAsset) {
    // The seam may change the records; work on a copy of the set.
    const auto assets = record->second.AssetsSet;
    for (const auto& asset : assets) RemoveCachedAsset(asset);
  }
  // The lookup comes after the cached assets are removed, since that callback may change the
  // tables.
  auto open = _openBundles.find(relPath);
  if (open == _openBundles.end()) return;
  // This pointer keeps the bundle alive after its table entry is erased, so that it can be
  // unloaded last, when neither table names it any more.
  Bundle bundle = open->second;
  _openBundles.erase(open);
  if (_bundleRefInfos.erase(relPath) != 0) ++_recordGeneration;
  bundle->Unload(true);
}

void BundleMgr::Reset() {
  for (const auto& [name, request] : _pendingRequests) {
    // A finished open that no routine has collected is in no other table, so it is unloaded here.
    // Unfinished ones are skipped, because asking for their bundle would force them to complete.
    if (request->isDone() && request->assetBundle()) request->assetBundle()->Unload(true);
  }
  _platformBundle = nullptr;
  _manifest = nullptr;
  _bundleRefInfos.clear();
  // Clearing the map frees the records that slots point to, so every slot has to become stale.
  ++_recordGeneration;
  // This only drops the pointers and unloads nothing; the caller has to unload the open bundles
  // through the engine.
  _openBundles.clear();
  _pendingRequests.clear();
}

}  // namespace GF::Resource::Bundle
