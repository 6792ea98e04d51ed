// GF.Resource.Bundle.BundleConfig

#include "assets/bundle_config.h"
#include "assets/bundle_mgr_lua.h"
#include "gflua/gflua.h"

namespace GF::Resource::Bundle {

// Publishes the bundle naming rules to Lua: the strategy enum, the lookups from an asset path to
// its bundle name and asset name, and the related constants. The lookups are bound directly to the
// native functions, so scripts and native code share one configuration and one table of remembered
// names, and a Reset from Lua takes effect for both.
void BindBundleConfig(gflua::Env& env) {
  // The names are listed by hand, so an enumerator added to BundlePackStrategy stays unknown to
  // scripts until it gets an entry here.
  env.Enum<BundlePackStrategy>("GF.Resource.Bundle.BundlePackStrategy", {{"SingleDir", BundlePackStrategy::SingleDir},
                                                                         {"Dir", BundlePackStrategy::Dir},
                                                                         {"File", BundlePackStrategy::File},
                                                                         {"NoBundle", BundlePackStrategy::NoBundle}});
  // With cacheName set, the first answer for a path holds until Reset: a later call that flips
  // nameStrip still gets the earlier name.
  env.Class<BundleConfig>("GF.Resource.Bundle.BundleConfig")
      .Static("GetBundleName", &BundleConfig::GetBundleName,
          "path [, nameStrip [, cacheName]] -> string  the bundle name the configuration gives an asset path "
          "(nameStrip applies the folder's name-strip pattern; cacheName remembers the answer); raises an error "
          "for an invalid pattern")
      .Static("GetAssetName", &BundleConfig::GetAssetName, "path -> string  the asset's name inside its bundle: the path lowercased")
      .Static("Reset", &BundleConfig::Reset, "forgets the configuration and the remembered names; the next lookup reads it again")
      .StaticProperty("DirMark", [] { return std::string(BundleConfig::DirMark); }, "\"@1\", the mark of one bundle per folder")
      .StaticProperty("FileMark", [] { return std::string(BundleConfig::FileMark); }, "\"@2\", the mark of one bundle per file")
      .StaticProperty("DefaultBundle", [] { return std::string(BundleConfig::DefaultBundle); },
          "\"default\", the bundle of paths no rule names")
      .StaticProperty("BaseDir", [] { return std::string(BundleConfig::BaseDir); },
          "\"Assets/BundleResources\", the root folder of bundled assets");
}

void BindBundles(gflua::Env& env) {
  BindBundleConfig(env);
  BindBundleMgr(env);
}

}  // namespace GF::Resource::Bundle
