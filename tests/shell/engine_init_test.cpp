/*
 * Tests the settings object that EngineInit::Inst returns: its defaults, its loading from a JSON
 * asset, and what a changed value does to the cache and to the change callback. The fixture points
 * the application at a scratch game folder and unloads the settings, so a test that wants an asset
 * writes it before its first Inst call. The callback counts into the fixture, which lets the tests
 * tell a real change from a repeated value.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "scenix/application.h"
#include "shell/engine_init.h"
#include "common/scratch_dir.h"

namespace {

class EngineInitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto settings = scenix::Application::Settings();
    settings.gameDir = game.path().string();
    scenix::Application::Configure(settings);
    // Comes after the folder is configured, so the next Inst looks in this test's folder instead
    // of returning settings cached earlier.
    EngineInit::UnloadForTests();
    EngineInit::OnValueChange = [this] { ++changes; };
  }
  void TearDown() override {
    // The callback captures this fixture, so it must be gone before the fixture is destroyed.
    EngineInit::OnValueChange = nullptr;
    EngineInit::UnloadForTests();
    EngineTest::TearDown();
  }

  gftest::ScratchDir game;
  int changes = 0;
};

TEST_F(EngineInitTest, MissingAssetGivesDefaults) {
  auto settings = EngineInit::Inst();
  EXPECT_TRUE(settings->BundleStripScenixVer());
  EXPECT_TRUE(settings->BundleEncrypt());
  EXPECT_EQ(settings->AndroidTargetArchitectures(), 3);
  EXPECT_EQ(EngineInit::Inst(), settings);
}

TEST_F(EngineInitTest, ReadsTheSettingsAsset) {
  game.Write("Resources/Setting/EngineInitSetting.json",
             R"({"bundleEncrypt": false, "androidTargetArchitectures": 1, "androidIdentifier": "com.a.b"})");
  auto settings = EngineInit::Inst();
  EXPECT_FALSE(settings->BundleEncrypt());
  EXPECT_EQ(settings->AndroidTargetArchitectures(), 1);
  EXPECT_EQ(settings->AndroidIdentifier(), "com.a.b");
  // A key that the asset leaves out keeps its default.
  EXPECT_TRUE(settings->BundleStripScenixVer());
}

TEST_F(EngineInitTest, DamagedAssetFallsBackToDefaults) {
  game.Write("Resources/Setting/EngineInitSetting.json", "{ not json");
  EXPECT_TRUE(EngineInit::Inst()->BundleEncrypt());
}

TEST_F(EngineInitTest, SettingTheSameValueNotifiesNobody) {
  auto settings = EngineInit::Inst();
  settings->BundleEncrypt(true);
  settings->LoginAddress(std::string(settings->LoginAddress()));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(EngineInit::Inst(), settings);
}

TEST_F(EngineInitTest, ChangingAValueEmptiesTheCacheAndNotifiesOnce) {
  auto inMemory = EngineInit::Inst();
  inMemory->BundleEncrypt(false);
  EXPECT_EQ(changes, 1);
  // Without an asset the next Inst builds fresh defaults.
  EXPECT_NE(EngineInit::Inst(), inMemory);
  // The change was made to the old object, so the fresh one is back at true.
  EXPECT_TRUE(EngineInit::Inst()->BundleEncrypt());
}

TEST_F(EngineInitTest, ChangesToTheLoadedAssetSurviveTheCacheReset) {
  game.Write("Resources/Setting/EngineInitSetting.json", R"({"bundleEncrypt": true})");
  EngineInit::Inst()->BundleEncrypt(false);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(EngineInit::Inst()->BundleEncrypt());
}

}  // namespace
