// GF.Resource.Bundle.BundleConfig
//
// GetBundleName(path, nameStrip, cacheName) -> string   the bundle that holds an asset path ("" under a
//                                                       NoBundle folder)
// GetAssetName(path) -> string                          the asset's name inside its bundle
// Reset()                                               forget the configuration; the next lookup reloads it
// DirMark, FileMark, DefaultBundle, BaseDir             the naming constants
//
//   local bundle = GF.Resource.Bundle.BundleConfig.GetBundleName("ui/icons/hero", false, true)
//
// GF.Resource.Bundle.BundlePackStrategy: SingleDir, Dir, File, NoBundle

#include "assets/bundle_config.h"
#include "assets/bundle_mgr_lua.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

void BindBundleConfig(gflua::Env& env) {
  env.Enum<BundlePackStrategy>("GF.Resource.Bundle.BundlePackStrategy", {{"SingleDir", BundlePackStrategy::SingleDir},
                                                                         {"Dir", BundlePackStrategy::Dir},
                                                                         {"File", BundlePackStrategy::File},
                                                                         {"NoBundle", BundlePackStrategy::NoBundle}});
  env.Class<BundleConfig>("GF.Resource.Bundle.BundleConfig")
      .Static("GetBundleName", &BundleConfig::GetBundleName)
      .Static("GetAssetName", &BundleConfig::GetAssetName)
      .Static("Reset", &BundleConfig::Reset)
      .StaticProperty("DirMark", [] { return std::string(BundleConfig::DirMark); })
      .StaticProperty("FileMark", [] { return std::string(BundleConfig::FileMark); })
      .StaticProperty("DefaultBundle", [] { return std::string(BundleConfig::DefaultBundle); })
      .StaticProperty("BaseDir", [] { return std::string(BundleConfig::BaseDir); });
}

void BindBundles(gflua::Env& env) {
  BindBundleConfig(env);
  BindBundleMgr(env);
}

}  // namespace GF::Resource::Bundle
