// Stored preferences (typed, persisted atomically, robust to a corrupt file) and built-in resources.

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "scenix/application.h"
#include "scenix/player_prefs.h"
#include "scenix/resources.h"
#include "scenix_test.h"
#include "common/scratch_dir.h"

namespace scenix_test {
namespace {

using scenix::Application;
using scenix::LogLevel;
using scenix::PlayerPrefs;
using scenix::Resources;

// Points the application at a game folder and a data folder inside a scratch folder, so no test
// sees files from another test or from the user's own preferences.
class StorageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The settings are shared by the whole process, so the ones in force are kept here and put
    // back in TearDown; otherwise later tests would go on using a folder that is gone.
    saved_ = Application::Settings();
    auto settings = Application::ForGame(dir.Path("game"), scenix::RuntimePlatform::LinuxPlayer, dir.Path("data"));
    Application::Configure(settings);
  }
  void TearDown() override {
    Application::Configure(saved_);
    EngineTest::TearDown();
  }

  // Forgets the preferences in memory, as a new run of the program would.
  static void Restart() { PlayerPrefs::ResetForTests(); }

  // As a member it is destroyed after TearDown has run, when the settings no longer point into it.
  gftest::ScratchDir dir;

 private:
  scenix::ApplicationSettings saved_;
};

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
  PlayerPrefs::SetString("RegisterFont", "Arial,黑体");
  PlayerPrefs::SetInt("Level", -42);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  // A whole number is the hard case for a text format: written as a bare 3 it would come back as
  // an int.
  PlayerPrefs::SetFloat("Whole", 3.0f);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Without this the reads below would be answered from memory and prove nothing about the file.
  Restart();

  EXPECT_EQ(PlayerPrefs::GetString("RegisterFont"), "Arial,黑体");
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), -42);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Whole"), 3.0f);  // still a float, though whole
  // A value reads back only as the type it was stored as.
  EXPECT_EQ(PlayerPrefs::GetInt("Whole", 7), 7);
  // Level holds an int, so both other getters give their defaults: there is no conversion, not
  // even from int to float.
  EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "none");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Level", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 9), 9);
  EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
}

TEST_F(StorageTest, DeletionIsPersistedOnSave) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  // Both keys are on disk first, so the second save has to take A out of an existing file.
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("A");
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(StorageTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  PlayerPrefs::SetString("Name", "first");
  PlayerPrefs::Save();
  PlayerPrefs::SetString("Name", "second");
  PlayerPrefs::Save();
  const auto json = nlohmann::json::parse(dir.Read("data/prefs.json"));
  EXPECT_EQ(json.at("Name"), "second");
  EXPECT_EQ(json.size(), 1u);
  // The value is written by way of a temporary file, and a leftover one would show up in this
  // listing.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path("data"))) {
    EXPECT_EQ(entry.path().filename(), "prefs.json");
  }
}

TEST_F(StorageTest, CorruptFileIsLoggedAndKeptUntilTheNextSave) {
  // The text breaks off after the second key, so it does not parse, and even the complete Level
  // entry before the break is not used.
  dir.Write("data/prefs.json", "{\"Level\": 3, \"Name\": ");
  scenix::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
  PlayerPrefs::SetInt("Other", 1);
  // Setting a value changes memory only. The damaged text stays as it was until Save replaces it.
  EXPECT_EQ(dir.Read("data/prefs.json"), "{\"Level\": 3, \"Name\": ");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Other"), 1);
}

TEST_F(StorageTest, EntriesThatAreNotPreferencesAreSkipped) {
  // One bad entry does not spoil the rest: Level is read, the array is skipped with a warning, and
  // 99999999999 is above the largest 32-bit int, 2147483647.
  dir.Write("data/prefs.json", R"({"Level": 3, "List": [1, 2], "Big": 99999999999})");
  scenix::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("List"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "List"));
  EXPECT_EQ(PlayerPrefs::GetInt("Big", -1), -1);  // does not fit an int
}

TEST_F(StorageTest, FailedSaveReportsAndKeepsTheValues) {
  // A plain file takes the name of the data folder, so nothing can be created beneath it and the
  // save has to fail.
  dir.Write("data", "a file where the folder should be");
  scenix::LogCapture log;
  PlayerPrefs::SetInt("Level", 5);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
}

TEST_F(StorageTest, NonFiniteFloatIsRefused) {
  scenix::LogCapture log;
  PlayerPrefs::SetFloat("Speed", 2.0f);
  PlayerPrefs::SetFloat("Speed", NAN);
  PlayerPrefs::SetFloat("Speed", INFINITY);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Speed"), 2.0f);
  // One warning each for NAN and INFINITY. JSON has no number for either, and the earlier 2.0
  // stays in place.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(StorageTest, PreferencesAreSavedAtQuit) {
  PlayerPrefs::SetInt("Level", 8);
  // Save is not called here, so the value can outlive the restart only if quitting writes it.
  scenix::Engine::Get().SendApplicationQuit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 8);
}

TEST_F(StorageTest, ResourcesTakeTheFirstExistingExtension) {
  // Two files share this name, and the .json one is taken before the .txt one.
  dir.Write("game/Resources/Setting/EngineInitSetting.json", R"({"bundleEncrypt": false})");
  dir.Write("game/Resources/Setting/EngineInitSetting.txt", "not this one");
  dir.Write("game/Resources/Data/table.bytes", "bytes");
  dir.Write("game/Resources/Data/plain", "no extension");
  EXPECT_EQ(Resources::LoadText("Setting/EngineInitSetting"), R"({"bundleEncrypt": false})");
  EXPECT_EQ(Resources::LoadText("Data/table"), "bytes");
  EXPECT_EQ(Resources::LoadText("Data/plain"), "no extension");
  EXPECT_EQ(Resources::LoadText("Data/missing"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Data"), std::nullopt);  // a folder is not a resource
}

TEST_F(StorageTest, ResourcePathsCannotLeaveTheFolder) {
  // The file lies one level above Resources and has an extension that is looked for, so the empty
  // results below come from the refusal and not from a missing file.
  dir.Write("game/secret.txt", "outside");
  scenix::LogCapture log;
  EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
  // Setting cancels the first "..", and the second one leaves Resources.
  EXPECT_EQ(Resources::LoadText("Setting/../../secret"), std::nullopt);
  EXPECT_EQ(Resources::LoadText(dir.Path("game/secret")), std::nullopt);
  EXPECT_EQ(Resources::LoadText(""), std::nullopt);
  // Each of the four refusals is logged, the empty path included.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace scenix_test
