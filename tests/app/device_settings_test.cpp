/*
 * Checks how the device profile of a run is put together from the locale variables, the game's
 * ProjectSettings/host.json and the run's options, where the options win. The fixture empties the
 * locale and points the options at a scratch game, so each test starts from known inputs. The
 * tests then change one input at a time and ask for the profile again, which works because a later
 * call sees the new environment, file and options.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/device_settings.h"
#include "common/scratch_dir.h"

namespace {

using scenix::RuntimePlatform;
using scenix::SystemLanguage;

class DeviceSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      // Copied into a string before the variable is unset, as the pointer from getenv may not
      // outlive that. An empty optional records that the variable was not set, which differs from
      // set but empty.
      saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    options.gameDir = game.Path();
  }
  void TearDown() override {
    // Must keep the order used in SetUp, because saved values are matched to names by index.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (std::size_t i = 0; i < saved.size(); ++i) {
      if (saved[i]) ::setenv(names[i], saved[i]->c_str(), 1);
    }
  }
  gftest::ScratchDir game;
  gfapp::RunOptions options;
  std::vector<std::optional<std::string>> saved;
};

TEST_F(DeviceSettings, LanguageAndCountryComeFromTheLocaleUnlessAsked) {
  ::setenv("LANG", "hu_HU.UTF-8", 1);
  auto device = gfapp::DeviceProfileForRun(options, RuntimePlatform::Android);
  EXPECT_EQ(device.systemLanguage, SystemLanguage::Hungarian);
  EXPECT_EQ(device.country, "HU");
  ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
  // LC_ALL beats LANG, which still says Hungarian at this point.
  EXPECT_EQ(gfapp::DeviceProfileForRun(options, RuntimePlatform::Android).systemLanguage,
            SystemLanguage::ChineseTraditional);
  options.language = "japanese";
  device = gfapp::DeviceProfileForRun(options, RuntimePlatform::Android);
  EXPECT_EQ(device.systemLanguage, SystemLanguage::Japanese);
  // The language option replaces only the language; the country still follows LC_ALL, hence
  // Japanese together with TW.
  EXPECT_EQ(device.country, "TW");
  ::unsetenv("LC_ALL");
  ::unsetenv("LANG");
  options.language.clear();
  device = gfapp::DeviceProfileForRun(options, RuntimePlatform::Android);
  // With neither a locale nor an option the language is Unknown, while the country falls back to
  // US.
  EXPECT_EQ(device.systemLanguage, SystemLanguage::Unknown);
  EXPECT_EQ(device.country, "US");
}

TEST_F(DeviceSettings, TheGamesProfileForThePlatformThenTheOptions) {
  game.Write("ProjectSettings/host.json", R"({"device": {
    "android": {"graphicsDeviceName": "Mali-G76", "textureFormats": [48, 49], "gpuInstancing": false,
                "country": "DE", "advertisingId": "from-game", "advertisingIdDelay": 2},
    "ios": {"advertisingIdAnswers": false}}})");
  options.platform = "android";
  auto device = gfapp::DeviceProfileForRun(options, RuntimePlatform::Android);
  EXPECT_EQ(device.graphicsDeviceName, "Mali-G76");
  EXPECT_EQ(device.textureFormats, (std::set<int>{48, 49}));
  EXPECT_FALSE(device.supportsInstancing);
  EXPECT_EQ(device.country, "DE");
  EXPECT_TRUE(device.advertising.answers);
  EXPECT_EQ(device.advertising.identifier, "from-game");
  EXPECT_EQ(device.advertising.delaySeconds, 2);

  // Both values are also in the game's profile, so this shows the option replacing them: the delay
  // goes from 2 to 0.25.
  options.advertisingId = "from-run";
  options.advertisingIdDelay = 0.25;
  device = gfapp::DeviceProfileForRun(options, RuntimePlatform::Android);
  EXPECT_EQ(device.advertising.identifier, "from-run");
  EXPECT_EQ(device.advertising.delaySeconds, 0.25);
  options.advertisingIdNever = true;
  EXPECT_FALSE(gfapp::DeviceProfileForRun(options, RuntimePlatform::Android).advertising.answers);

  // Fresh options, since advertisingIdNever is still set in the Android ones and would make the
  // iOS check pass without its profile being read.
  gfapp::RunOptions ios;
  ios.gameDir = game.Path();
  ios.platform = "ios";
  EXPECT_FALSE(gfapp::DeviceProfileForRun(ios, RuntimePlatform::IPhonePlayer).advertising.answers);
  ios.platform = "windows";  // no profile: the identity's default, which never answers
  auto windows = gfapp::DeviceProfileForRun(ios, RuntimePlatform::WindowsEditor);
  EXPECT_FALSE(windows.advertising.answers);
  EXPECT_TRUE(windows.textureFormats.contains(10));
}

TEST_F(DeviceSettings, AProfileEntryOfTheWrongTypeIsAClearError) {
  game.Write("ProjectSettings/host.json", R"({"device": {"linux": {"textureFormats": "astc"}}})");
  try {
    gfapp::DeviceProfileForRun(options, RuntimePlatform::LinuxEditor);
    // Reached only if nothing was thrown. The exception is caught by hand because its message has
    // to name the faulty entry.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("textureFormats"), std::string::npos);
  }
  // Here "device" itself has the wrong shape: an array instead of an object keyed by platform.
  game.Write("ProjectSettings/host.json", R"({"device": ["linux"]})");
  EXPECT_THROW(gfapp::DeviceProfileForRun(options, RuntimePlatform::LinuxEditor), std::runtime_error);
}

}  // namespace
