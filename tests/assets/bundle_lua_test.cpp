// The Lua faces of the bundle configuration and the bundle manager.

#include "assets/bundle_mgr_lua.h"
#include "bundle_test_world.h"
#include "gflua/gflua.h"

namespace bundle_test {
namespace {

using GF::Resource::Bundle::BundleDataItem;

// Runs with bundle mode off, so the configuration comes from a JSON file and no bundle file has to
// exist. BundleWorld::SetUp turns bundle mode on, so it has to run before the flag is cleared
// here.
class BundleLuaTest : public BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    Identity(scenix::RuntimePlatform::LinuxEditor);
    GlobalConfig::IsUsedBundle = false;
    Put(BundleDataItem::ConfigPath, R"([{"DirPath": "Assets/BundleResources/UI", "Strategy": 1, "UsedMD5": false}])");
    GF::Resource::Bundle::BindBundles(env);
  }

  template <class T>
  T Eval(const std::string& expression) {
    // The added "return" makes the expression's value the first result of the chunk, which at(0)
    // picks out.
    return env.DoString("return " + expression).at(0).template As<T>();
  }

  gflua::Env env;
};

TEST_F(BundleLuaTest, NamesBundlesFromLua) {
  // The bundle is named after the asset's folder, not the asset: UI/Icons becomes "ui_icons", and
  // DirMark "@1" is appended.
  EXPECT_EQ(Eval<std::string>("GF.Resource.Bundle.BundleConfig.GetBundleName('UI/Icons/Hero', false, true)"),
            "ui_icons@1");
  EXPECT_EQ(Eval<std::string>("GF.Resource.Bundle.BundleConfig.GetAssetName('UI/Icons/Hero')"), "ui/icons/hero");
  EXPECT_EQ(Eval<std::string>("GF.Resource.Bundle.BundleConfig.DirMark"), "@1");
  EXPECT_EQ(Eval<int>("GF.Resource.Bundle.BundlePackStrategy.NoBundle"), 3);
}

TEST_F(BundleLuaTest, CountsReferencesFromLua) {
  // Two retains and one release leave a count of 1. Counting needs no open bundle, which is why
  // IsLoaded is still false below.
  env.DoString(R"(
    local mgr = GF.Resource.Bundle.BundleMgr
    mgr.Retain("ui@1"); mgr.Retain("ui@1"); mgr.Release("ui@1")
  )");
  EXPECT_EQ(RefCount("ui@1"), 1u);
  // The record list is indexed from 0 here, unlike an ordinary Lua sequence.
  EXPECT_EQ(Eval<int>("GF.Resource.Bundle.BundleMgr.BundleRefInfos[0].RefCount"), 1);
  EXPECT_EQ(Eval<std::string>("GF.Resource.Bundle.BundleMgr.BundleRefInfos[0].RelPath"), "ui@1");
  EXPECT_FALSE(Eval<bool>("GF.Resource.Bundle.BundleMgr.IsLoaded('ui@1')"));
  env.DoString("GF.Resource.Bundle.BundleMgr.Release('missing')");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Release 失败：文件不存在 missing"));
}

}  // namespace
}  // namespace bundle_test
