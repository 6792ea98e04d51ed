// Stored preferences, built-in resources, random numbers and device facts from Lua.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scratch_dir.h"
#include "lua_host_fixture.h"
#include "scenix/player_prefs.h"
#include "scenix/screen.h"

namespace {

using ::testing::HasSubstr;

// Gives the test a data folder of its own and clears the stored preferences and screen state,
// which the base fixture does not reset.
class StorageFromLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    scenix::PlayerPrefs::ResetForTests();
    auto settings = scenix::Application::Settings();
    settings.persistentDataPath = scratch.path();
    // Has to come before Launch: UseGame starts from the current settings and replaces only the
    // platform and game folder, so this data path carries over to the running scripts.
    scenix::Application::Configure(settings);
    Launch("library");
  }
  void TearDown() override {
    scenix::PlayerPrefs::ResetForTests();
    scenix::Screen::ResetForTests();
    LuaHostTest::TearDown();
  }
  gftest::ScratchDir scratch;
};

// The chunks share one store, so their order matters: the third saves 'name' as text, the fifth
// reads it as an int and gets the default 3, and the seventh deletes it. Save comes last, and the
// reload below finds score and volume in the file.
TEST_F(StorageFromLua, PreferencesKeepTheirTypeAndSurviveAReload) {
  const char* const kCases[] = {
      "PlayerPrefs.SetInt('score', 1200) return PlayerPrefs.GetInt('score') == 1200",
      "PlayerPrefs.SetFloat('volume', 0.25) return PlayerPrefs.GetFloat('volume') == 0.25",
      "PlayerPrefs.SetString('name', 'ann') return PlayerPrefs.GetString('name') == 'ann'",
      "return PlayerPrefs.GetInt('missing', 7) == 7 and PlayerPrefs.GetString('missing') == ''",
      "return PlayerPrefs.GetInt('name', 3) == 3",  // stored as text: read back only as text
      "return PlayerPrefs.HasKey('score') and not PlayerPrefs.HasKey('missing')",
      "PlayerPrefs.DeleteKey('name') return not PlayerPrefs.HasKey('name')",
      "return PlayerPrefs.Save()",
  };
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  scenix::PlayerPrefs::ResetForTests();  // the next use reads the file
  EXPECT_TRUE(Eval("return PlayerPrefs.GetInt('score') == 1200 and PlayerPrefs.GetFloat('volume') == 0.25").As<bool>());
  EXPECT_TRUE(Eval("PlayerPrefs.DeleteAll() return not PlayerPrefs.HasKey('score')").As<bool>());
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("PlayerPrefs.SetInt('x', 'many')"); }), HasSubstr("bad argument #2"));
}

TEST_F(StorageFromLua, ResourcesRandomSystemInfoAndScreen) {
  const char* const kCases[] = {
      "return Resources.LoadText('Setting/NoSuchSetting') == nil",
      "Random.InitState(5) local a = Random.Range(1, 100) Random.InitState(5) return Random.Range(1, 100) == a",
      "for _ = 1, 50 do local r = Random.Range(3, 4) if r < 3 or r > 4 then return false end end return true",
      "local v = Random.value return v >= 0 and v <= 1",
      "return SystemInfo.processorCount > 0 and SystemInfo.systemMemorySize > 0",
      "return type(SystemInfo.deviceModel) == 'string' and type(SystemInfo.supportsInstancing) == 'boolean'",
      "Screen.SetResolution(800, 600) return Screen.width == 800 and Screen.height == 600",
  };
  // Seeding with 5 twice has to give the same first draw, and the range check accepts both ends, 3
  // and 4, over 50 draws.
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  // Captured only from here, so the missing setting asked for above adds no entries. A path that
  // climbs out with .. gives nil like an absent one, but also logs an error naming it.
  scenix::LogCapture log;
  EXPECT_TRUE(Eval("return Resources.LoadText('../secrets') == nil").As<bool>());
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "../secrets"));
}

}  // namespace
