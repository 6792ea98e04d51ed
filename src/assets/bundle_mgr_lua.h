#pragma once
// The Lua faces of the bundle configuration and the bundle manager; the script host registers them.

namespace gflua {
class Env;
}

namespace GF::Resource::Bundle {

// GF.Resource.Bundle.BundleConfig, GF.Resource.Bundle.BundlePackStrategy, GF.Resource.Bundle.BundleMgr.
void BindBundles(gflua::Env& env);

void BindBundleConfig(gflua::Env& env);
void BindBundleMgr(gflua::Env& env);

}  // namespace GF::Resource::Bundle
