// GF.Resource.Bundle.BundleMgr

#include "assets/bundle_mgr_lua.h"

#include "assets/bundle_mgr.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

void BindBundleMgr(gflua::Env& env) {
  using Info = BundleMgr::BundleRefInfo;
  env.Class<Info>("GF.Resource.Bundle.BundleRefInfo")
      .Property("RelPath", [](const Info& info) { return info.RelPath; }, "the bundle's asset path")
      .Property("RefCount", [](const Info& info) { return static_cast<lua_Integer>(info.RefCount); },
          "the references held on the bundle")
      .Property("UsedAt", [](const Info& info) { return static_cast<lua_Integer>(info.UsedAt); },
          "when the bundle was last used (game time)");
  env.Class<BundleMgr>("GF.Resource.Bundle.BundleMgr")
      .Static("GetDependencies", &BundleMgr::GetDependencies,
          "relPath -> string[]  the bundles an asset's bundle depends on")
      .Static("Retain", [](const std::string& relPath) { BundleMgr::Retain(relPath, nullptr); },
          "relPath  takes one reference on an asset's bundle and its dependencies")
      .Static("Release", &BundleMgr::Release, "relPath  gives one reference back on an asset's bundle")
      .Static("ReleaseDependencies", &BundleMgr::ReleaseDependencies,
          "relPath  gives one reference back on the dependencies")
      .Static("UnloadBundle", &BundleMgr::UnloadBundle, "relPath  unloads an asset's bundle at once")
      .Static("IsLoaded",
              [](const std::string& bundleName) {
                BundleMgr::Bundle bundle;
                return BundleMgr::TryGet(bundleName, bundle);
              }, "bundleName -> boolean  whether the bundle of that name (not an asset path) is loaded")
      .StaticProperty("BundleRefInfos", [] {
        std::vector<std::shared_ptr<Info>> infos;
        for (const auto& [name, info] : BundleMgr::BundleRefInfos()) infos.push_back(std::make_shared<Info>(info));
        return infos;
      }, "every loaded bundle with its references");
}

}  // namespace GF::Resource::Bundle
