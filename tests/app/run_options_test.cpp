/*
 * Checks that run options resolve to an emulated platform, a bundle choice and a build target, and
 * that the default data folder is built from company and product names. The identity cases are
 * rows of a table fed through one parameterised test. The data folder checks take their input from
 * the XDG_DATA_HOME variable and from host.json in the game's ProjectSettings. Unusable input is
 * expected to throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/run_options.h"
#include "common/scratch_dir.h"

namespace {

using scenix::RuntimePlatform;

// The first three fields are the options given, the last three the identity expected from them.
struct IdentityCase {
  const char* platform;
  bool editor;
  // Empty means the user made no choice, which differs from false: the platform then decides, no
  // bundles for linux but bundles for android.
  std::optional<bool> bundles;
  RuntimePlatform expected;
  bool useBundles;
  const char* buildTarget;
};

class ResolveIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(ResolveIdentityTest, MapsOptionsToTheEmulatedIdentity) {
  const IdentityCase& c = GetParam();
  gfapp::RunOptions options;
  options.platform = c.platform;
  options.editor = c.editor;
  options.bundles = c.bundles;
  gfapp::RunIdentity identity = gfapp::ResolveIdentity(options);
  EXPECT_EQ(identity.platform, c.expected);
  EXPECT_EQ(identity.useBundles, c.useBundles);
  EXPECT_EQ(identity.buildTarget, c.buildTarget);
}

// Desktop platforms become a player with bundles and an editor without. Phones use bundles even
// when told false, as the ios row shows, unless editor is set: android then runs as LinuxEditor
// but keeps the Android build target.
INSTANTIATE_TEST_SUITE_P(
    Identities, ResolveIdentityTest,
    ::testing::Values(
        IdentityCase{"linux", false, std::nullopt, RuntimePlatform::LinuxEditor, false, "StandaloneWindows64"},
        IdentityCase{"linux", false, true, RuntimePlatform::LinuxPlayer, true, "StandaloneWindows64"},
        IdentityCase{"linux", true, true, RuntimePlatform::LinuxEditor, true, "StandaloneWindows64"},
        IdentityCase{"windows", false, false, RuntimePlatform::WindowsEditor, false, "StandaloneWindows64"},
        IdentityCase{"macos", false, true, RuntimePlatform::OSXPlayer, true, "StandaloneOSX"},
        IdentityCase{"android", false, std::nullopt, RuntimePlatform::Android, true, "Android"},
        IdentityCase{"android", true, false, RuntimePlatform::LinuxEditor, false, "Android"},
        IdentityCase{"ios", false, false, RuntimePlatform::IPhonePlayer, true, "iOS"}));

TEST(ResolveIdentity, ExplicitBuildTargetWinsAndUnknownPlatformsAreRefused) {
  gfapp::RunOptions options;
  options.buildTarget = "iOS";
  EXPECT_EQ(gfapp::ResolveIdentity(options).buildTarget, "iOS");
  // The explicit build target is still set, so it does not excuse an unknown platform.
  options.platform = "amiga";
  EXPECT_THROW(gfapp::ResolveIdentity(options), std::invalid_argument);
}

TEST(DefaultDataDir, UsesTheGamesCompanyAndProductUnderXdgDataHome) {
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  // The first gfhost is the host's own folder, the second the sample game's company name.
  EXPECT_EQ(gfapp::DefaultDataDir(GF_SOURCE_DIR "/game"), "/tmp/xdg-test/gfhost/gfhost/SampleGame");
  // Without project settings the company falls back to DefaultCompany and the product to the
  // folder's name.
  EXPECT_EQ(gfapp::DefaultDataDir("/nowhere/mygame"), "/tmp/xdg-test/gfhost/DefaultCompany/mygame");
  unsetenv("XDG_DATA_HOME");
}

// A product or company name is one folder of the data path: anything that would leave the base is refused.
TEST(DefaultDataDir, RefusesNamesThatAreNotOnePlainFolder) {
  gftest::ScratchDir game;
  for (const char* bad : {"/", "a/b", "/etc", "..", ".", "..\\x"}) {
    for (const char* key : {"productName", "companyName"}) {
      // Each write replaces the whole file, so just one bad name is present at a time.
      game.Write("ProjectSettings/host.json", nlohmann::json{{key, bad}}.dump());
      EXPECT_THROW(gfapp::DefaultDataDir(game.Path()), std::invalid_argument) << key << "=" << bad;
    }
  }
  // Spaces and dots inside a longer name are fine.
  game.Write("ProjectSettings/host.json", R"({"productName": "My Game..2"})");
  EXPECT_NO_THROW(gfapp::DefaultDataDir(game.Path()));
}

}  // namespace
