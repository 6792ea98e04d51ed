// GF.Resource.Bundle.BundleMgr

#include "assets/bundle_mgr_lua.h"

#include "assets/bundle_mgr.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

// Gives Lua a view of the bundle reference records and direct control over the counts. Changes go
// straight to BundleMgr's shared tables, so a Release from a script can unload a bundle that
// native code opened, while records are handed out as copies. Scripts must pair each Retain with
// one Release, or the bundle never falls back to zero.
void BindBundleMgr(gflua::Env& env) {
  using Info = BundleMgr::BundleRefInfo;
  env.Class<Info>("GF.Resource.Bundle.BundleRefInfo")
      .Property("RelPath", [](const Info& info) { return info.RelPath; }, "the bundle name")
      .Property("RefCount", [](const Info& info) { return static_cast<lua_Integer>(info.RefCount); },
          "the references held on the bundle (at 0 it is unloaded)")
      .Property("UsedAt", [](const Info& info) { return static_cast<lua_Integer>(info.UsedAt); },
          "when the bundle was last retained, in whole seconds since 1970 (GF.Utils.Common.GetTimestamp)");
  // Retain is wrapped to pass a null asset: a script's reference belongs to no cached asset, so
  // only the count and the time of use concern it.
  env.Class<BundleMgr>("GF.Resource.Bundle.BundleMgr")
      .Static("GetDependencies", &BundleMgr::GetDependencies,
          "bundleName -> string[]  every bundle the bundle depends on, directly or not, in manifest order; "
          "empty without a manifest")
      .Static("Retain", [](const std::string& relPath) { BundleMgr::Retain(relPath, nullptr); },
          "bundleName  takes one reference on the bundle (its dependencies untouched; nothing is opened)")
      .Static("Release", &BundleMgr::Release, "bundleName  gives one reference back on the bundle; the last unloads it and releases its "
          "dependencies once; an error line, and no change, for a bundle without references")
      .Static("ReleaseDependencies", &BundleMgr::ReleaseDependencies,
          "bundleName  gives one reference back on each dependency that holds one, unloading those that "
          "reach 0")
      .Static("UnloadBundle", &BundleMgr::UnloadBundle, "bundleName  unloads the bundle with its objects at once, whatever its references, and drops its "
          "record and cached assets; dependencies stay")
      .Static("IsLoaded",
              [](const std::string& bundleName) {
                // TryGet needs somewhere to put the handle; this local one is dropped on return,
                // so asking leaves no extra owner behind.
                BundleMgr::Bundle bundle;
                return BundleMgr::TryGet(bundleName, bundle);
              }, "bundleName -> boolean  whether the bundle of that name (not an asset path) is loaded")
      .StaticProperty("BundleRefInfos", [] {
        std::vector<std::shared_ptr<Info>> infos;
        // Each record is copied because an unload erases the original while a script may still
        // hold it. A copy does not follow later changes: read at RefCount 2, it still says 2 after
        // another Retain. It also copies AssetsSet, keeping those cache entries alive until Lua
        // lets go of it.
        for (const auto& [name, info] : BundleMgr::BundleRefInfos()) infos.push_back(std::make_shared<Info>(info));
        return infos;
      }, "every bundle with a reference record, in name order");
}

}  // namespace GF::Resource::Bundle
