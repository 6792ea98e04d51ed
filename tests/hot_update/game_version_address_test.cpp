// Addresses on the update server and the default base address from the build settings.

#include "files/errors.h"
#include "hot_update/game_version.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"
#include "hot_update_fixture.h"

namespace {

using HotUpdate::GameVersion;

// Checks how the update server's base address is chosen and how version and list addresses are
// built on it. The base is a static script choice that wins when it is not empty, then a run
// override, then the setting read from the game folder. Since the choice is static, each test sets
// what it needs and TearDown empties it again before the shared fixture cleans up.
class AddressTest : public HotUpdateTest {
 protected:
  void TearDown() override {
    GameVersion::_updateVersionHost = "";
    HotUpdateTest::TearDown();
  }
};

TEST_F(AddressTest, VersionHostIsTheScriptsChoiceOrTheBuildSetting) {
  GameVersion::_updateVersionHost = "";
  EXPECT_EQ(GameVersion::VersionHost(), "https://cdn.example/s01/hotfix/develop");
  GameVersion::_updateVersionHost = "http://10.0.0.2:8080/a b/";
  // The script's text comes back untouched, blank and trailing slash included.
  EXPECT_EQ(GameVersion::VersionHost(), "http://10.0.0.2:8080/a b/");

  // A run pointed at another server replaces the build setting, not the script's choice.
  HotUpdate::UpdateSettings::SetRunOverride("http://127.0.0.1:9000/updates");
  EXPECT_EQ(GameVersion::VersionHost(), "http://10.0.0.2:8080/a b/");
  GameVersion::_updateVersionHost = "";
  EXPECT_EQ(GameVersion::VersionHost(), "http://127.0.0.1:9000/updates");
  HotUpdate::UpdateSettings::SetRunOverride("");
  EXPECT_EQ(GameVersion::VersionHost(), "https://cdn.example/s01/hotfix/develop");
}

TEST_F(AddressTest, TheBuildSettingFollowsTheGameFolder) {
  Put("other/ProjectSettings/host.json",
      R"({"updateServerBaseAddress": "https://studio.example/s01/hotfix/develop/"})");
  // Starts from the current settings so that only the game folder differs.
  auto settings = scenix::Application::Settings();
  settings.gameDir = Path("other");
  scenix::Application::Configure(settings);
  EXPECT_EQ(GameVersion::VersionHost(), "https://studio.example/s01/hotfix/develop/");

  scenix::LogCapture log;
  settings.gameDir = Path("nowhere");
  scenix::Application::Configure(settings);
  // Without a settings file the host is empty and the error log names the missing key; nothing is
  // thrown.
  EXPECT_EQ(GameVersion::VersionHost(), "");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "updateServerBaseAddress"));
}

TEST_F(AddressTest, VersionAndListAddresses) {
  // The list address contains the platform's bundle folder, so the platform must be fixed before
  // any address is compared.
  Emulate(scenix::RuntimePlatform::Android);
  ASSERT_EQ(ResPathMgr::BundlePathRelative(), "Bundles/Android/");
  struct Case {
    std::string base, version, hostUrl, listUrl;
  };
  for (const Case& c : {
           Case{"https://h/s01/hotfix/develop", "2.5.1", "https://h/s01/hotfix/develop/2",
                "https://h/s01/hotfix/develop/2/Bundles/Android/version_list.2.5.1"},
           Case{"https://h/s01/hotfix/develop/", "2.5.1", "https://h/s01/hotfix/develop/2",
                "https://h/s01/hotfix/develop/2/Bundles/Android/version_list.2.5.1"},
           // Addresses are built from the numbers, whatever the spelling.
           Case{"https://h/base", " 1..9\n", "https://h/base/1", "https://h/base/1/Bundles/Android/version_list.1.0.9"},
           Case{"https://h/base", "1.2.3.4", "https://h/base/1", "https://h/base/1/Bundles/Android/version_list.1.2.3"},
       }) {
    SCOPED_TRACE(c.base + " " + c.version);
    GameVersion::_updateVersionHost = c.base;
    EXPECT_EQ(GameVersion::VersionHostUrl(c.version), c.hostUrl);
    EXPECT_EQ(GameVersion::VersionListUrl(c.version), c.listUrl);
  }
  // A text that is no version never reaches an address.
  for (const char* text : {"7", "", "1.0.9.x/../../y", "1.2.3#frag"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(GameVersion::VersionHostUrl(text), GF::Error);
    EXPECT_THROW(GameVersion::VersionListUrl(text), GF::Error);
  }
}

TEST_F(AddressTest, JoinPutsOneSlashAndLetsARootedRightPartStandAlone) {
  EXPECT_EQ(HotUpdate::JoinAddress("a", "b"), "a/b");
  EXPECT_EQ(HotUpdate::JoinAddress("a/", "b"), "a/b");
  EXPECT_EQ(HotUpdate::JoinAddress("", "b"), "b");
  EXPECT_EQ(HotUpdate::JoinAddress("a", ""), "a");
  EXPECT_EQ(HotUpdate::JoinAddress("a", "/b"), "/b");
  // Just one slash is taken into account when joining, so a double slash on the left is kept.
  EXPECT_EQ(HotUpdate::JoinAddress("a//", "b"), "a//b");
}

TEST_F(AddressTest, FirstUsePointsVersionUtilAtTheBuilders) {
  GameVersion::_updateVersionHost = "https://h/x";
  // Called for its side effect: the first use fills in the functions of VersionUtil tested below.
  GameVersion::VersionHost();
  // Asserted, because calling an empty function object would throw instead of failing clearly.
  ASSERT_TRUE(HotUpdate::VersionUtil::VersionHost);
  EXPECT_EQ(HotUpdate::VersionUtil::VersionHost(), "https://h/x");
  EXPECT_EQ(HotUpdate::VersionUtil::VersionHostUrl("3.1.0"), "https://h/x/3");
  EXPECT_EQ(HotUpdate::VersionUtil::VersionListUrl("3.1.0"), GameVersion::VersionListUrl("3.1.0"));
}

}  // namespace
