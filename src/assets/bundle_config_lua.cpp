// GF.Resource.Bundle.BundleConfig

#include "assets/bundle_config.h"
#include "assets/bundle_mgr_lua.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

// Exposes the name lookup and its constants to scripts, while the settings lists and the rule
// lookup stay on the C++ side.
void BindBundleConfig(gflua::Env& env) {
  // These names cover 0 to 3 only. A configured "Strategy" outside that range is kept as a number
  // and has no name here.
  env.Enum<BundlePackStrategy>("GF.Resource.Bundle.BundlePackStrategy", {{"SingleDir", BundlePackStrategy::SingleDir},
                                                                         {"Dir", BundlePackStrategy::Dir},
                                                                         {"File", BundlePackStrategy::File},
                                                                         {"NoBundle", BundlePackStrategy::NoBundle}});
  // Scripts call the same static functions as C++, so a Reset from a script also drops the
  // settings and remembered names that C++ uses. Names already returned are strings of their own
  // and do not change.
  env.Class<BundleConfig>("GF.Resource.Bundle.BundleConfig")
      .Static("GetBundleName", &BundleConfig::GetBundleName,
          "path [, nameStrip [, cacheName]] -> string  the bundle name of an asset path")
      .Static("GetAssetName", &BundleConfig::GetAssetName, "path -> string  the asset name of a path")
      .Static("Reset", &BundleConfig::Reset, "reads the bundle configuration again")
      .StaticProperty("DirMark", [] { return std::string(BundleConfig::DirMark); }, "the mark of one bundle per folder")
      .StaticProperty("FileMark", [] { return std::string(BundleConfig::FileMark); }, "the mark of one bundle per file")
      .StaticProperty("DefaultBundle", [] { return std::string(BundleConfig::DefaultBundle); },
          "the bundle of paths no rule names")
      .StaticProperty("BaseDir", [] { return std::string(BundleConfig::BaseDir); },
          "the root folder of bundled assets");
}

// One call registers both the configuration and the bundle manager bindings in the given
// environment.
void BindBundles(gflua::Env& env) {
  BindBundleConfig(env);
  BindBundleMgr(env);
}

}  // namespace GF::Resource::Bundle
