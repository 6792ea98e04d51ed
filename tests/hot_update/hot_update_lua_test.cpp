// The scripts' face of versions and update-server addresses.

#include "gflua/gflua.h"
#include "hot_update/game_version.h"
#include "hot_update/hot_update_lua.h"
#include "hot_update_fixture.h"
#include "platform/scenix/web_request_test_server.h"

namespace {

// Each test calls the HotUpdate bindings from Lua and checks the results in C++. SetUp binds them
// into a fresh environment, and Eval puts "return" before an expression and converts its first
// result. Globals set by one DoString stay visible to later ones, which is how values and callback
// results travel between steps. The host override is static, so TearDown empties it to keep it out
// of the next test.
class HotUpdateLuaTest : public HotUpdateTest {
 protected:
  void SetUp() override {
    HotUpdateTest::SetUp();
    HotUpdate::BindHotUpdate(env);
  }
  void TearDown() override {
    HotUpdate::GameVersion::_updateVersionHost = "";
    HotUpdateTest::TearDown();
  }
  template <class T>
  T Eval(const std::string& expression) {
    return env.DoString("return " + expression).at(0).As<T>();
  }

  gflua::Env env;
};

TEST_F(HotUpdateLuaTest, UpdateTypeAndVersionsFromScripts) {
  EXPECT_EQ(Eval<int>("HotUpdate.UpdateType.NoUpdate"), 0);
  EXPECT_EQ(Eval<int>("HotUpdate.UpdateType.ForceUpdate"), 1);
  EXPECT_EQ(Eval<int>("HotUpdate.UpdateType.HotUpdate"), 2);

  // The Lua string holds a leading space and a real newline, so this also covers trimming.
  env.DoString("v = HotUpdate.Version(' 1.2.3\\n')");
  EXPECT_EQ(Eval<std::string>("v.String"), "1.2.3");
  // 1 * 100 + 2 * 10 + 3 = 123 checks the three fields in one expression.
  EXPECT_EQ(Eval<int>("v.Main * 100 + v.Sub * 10 + v.Fix"), 123);
  EXPECT_TRUE(Eval<bool>("HotUpdate.Version.NeedUpdate(v, HotUpdate.Version('1.2.4'))"));
  EXPECT_FALSE(Eval<bool>("HotUpdate.Version.NeedUpdate(v, nil)"));
  // The parts compare as numbers: 2 is less than 10, although as text "1.10.0" would sort before
  // "1.2.3".
  EXPECT_TRUE(Eval<bool>("HotUpdate.Version.Less(v, HotUpdate.Version('1.10.0'))"));
  EXPECT_TRUE(Eval<bool>("HotUpdate.Version.LessOrEqual(v, v)"));
  EXPECT_FALSE(Eval<bool>("HotUpdate.Version.LessOrEqual(v, HotUpdate.Version('1.2.3'))"));
  EXPECT_EQ(Eval<std::string>("HotUpdate.Version.VersionFileName"), "version.txt");
  EXPECT_EQ(Eval<std::string>("HotUpdate.Version.PreHotUpdateDir"), "PreHotUpdate");

  // pcall returns false first when the constructor raises, and Eval reads that first value.
  EXPECT_FALSE(Eval<bool>("pcall(HotUpdate.Version, '1.2')"));
  EXPECT_FALSE(Eval<bool>("pcall(HotUpdate.Version, '1.x.3')"));
}

TEST_F(HotUpdateLuaTest, AddressBuildersFromScripts) {
  // The platform decides the folder in the list address, here Bundles/Android.
  Emulate(scenix::RuntimePlatform::Android);
  EXPECT_EQ(Eval<std::string>("HotUpdate.GameVersion.VersionHost()"), "https://cdn.example/s01/hotfix/develop");
  // A non-empty override takes precedence over the address from host.json returned above.
  HotUpdate::GameVersion::_updateVersionHost = "https://b0";
  // The main number alone, 2 of 2.5.1, becomes the folder below the host.
  EXPECT_EQ(Eval<std::string>("HotUpdate.GameVersion.VersionHostUrl('2.5.1')"), "https://b0/2");
  EXPECT_EQ(Eval<std::string>("HotUpdate.GameVersion.VersionListUrl('2.5.1')"),
            "https://b0/2/Bundles/Android/version_list.2.5.1");
}

TEST_F(HotUpdateLuaTest, TheCheckAndTheVersionFilesFromScripts) {
  TestHttpServer server;
  server.Serve("/check", R"({"version": "1.0.1"})");
  // The callback joins both arguments into the global "checked", which stays nil until the answer
  // arrives; the wait below relies on that.
  env.DoString("HotUpdate.GameVersion.CheckUpdate('" + server.Url("/check") +
               "', '{}', function(err, body) checked = err .. '|' .. body end)");
  ASSERT_TRUE(StepUntil([&] { return !env.DoString("return checked").at(0).IsNil(); }));
  // Nothing before the bar means that the error text was empty.
  EXPECT_EQ(Eval<std::string>("checked"), R"(|{"version": "1.0.1"})");

  // CleanHotUpdateStatus takes the version to restore from this package file.
  Put("game/Assets/StreamingAssets/version.txt", "1.0.0");
  env.DoString("HotUpdate.GameVersion.SetLocalVersion('1.0.9')");
  EXPECT_EQ(Read("data/version.txt"), "1.0.9");
  env.DoString("HotUpdate.GameVersion.CleanHotUpdateStatus()");
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
  EXPECT_FALSE(Eval<bool>("pcall(HotUpdate.GameVersion.Update, '1.x', '', print)"));
}

}  // namespace
