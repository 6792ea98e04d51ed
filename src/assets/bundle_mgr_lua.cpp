// GF.Resource.Bundle.BundleMgr
//
// GetDependencies(relPath) -> string[]     every dependency of a bundle name, in manifest order
// Retain(relPath)                          one more reference on a bundle
// Release(relPath)                         one reference less; at zero the bundle unloads
// ReleaseDependencies(relPath)             one reference less on each dependency
// UnloadBundle(relPath)                    unload an open bundle with its objects now
// IsLoaded(relPath) -> bool                whether the bundle is in the open-bundle table
// BundleRefInfos -> BundleRefInfo[]        a snapshot of the reference records (RelPath, RefCount, UsedAt)
//
//   for _, info in ipairs(GF.Resource.Bundle.BundleMgr.BundleRefInfos) do print(info.RelPath, info.RefCount) end
//
// Bundles are opened from Lua through GF.Resource.ResourceManager.

#include "assets/bundle_mgr_lua.h"

#include "assets/bundle_mgr.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

void BindBundleMgr(gflua::Env& env) {
  using Info = BundleMgr::BundleRefInfo;
  env.Class<Info>("GF.Resource.Bundle.BundleRefInfo")
      .Property("RelPath", [](const Info& info) { return info.RelPath; })
      .Property("RefCount", [](const Info& info) { return static_cast<lua_Integer>(info.RefCount); })
      .Property("UsedAt", [](const Info& info) { return static_cast<lua_Integer>(info.UsedAt); });
  env.Class<BundleMgr>("GF.Resource.Bundle.BundleMgr")
      .Static("GetDependencies", &BundleMgr::GetDependencies)
      .Static("Retain", [](const std::string& relPath) { BundleMgr::Retain(relPath, nullptr); })
      .Static("Release", &BundleMgr::Release)
      .Static("ReleaseDependencies", &BundleMgr::ReleaseDependencies)
      .Static("UnloadBundle", &BundleMgr::UnloadBundle)
      .Static("IsLoaded",
              [](const std::string& relPath) {
                BundleMgr::Bundle bundle;
                return BundleMgr::TryGet(relPath, bundle);
              })
      .StaticProperty("BundleRefInfos", [] {
        std::vector<std::shared_ptr<Info>> infos;
        for (const auto& [name, info] : BundleMgr::BundleRefInfos()) infos.push_back(std::make_shared<Info>(info));
        return infos;
      });
}

}  // namespace GF::Resource::Bundle
