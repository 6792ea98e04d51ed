#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "scenix/game_object.h"
#include "scenix/player_prefs.h"
#include "shell/global_config.h"
#include "shell/main.h"
#include "shell/startup_seams.h"
#include "common/scratch_dir.h"

namespace {

class MainTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto settings = scenix::Application::Settings();
    settings.persistentDataPath = data.path().string();
    scenix::Application::Configure(settings);
    scenix::PlayerPrefs::ResetForTests();
    // Empties the whole set first, so a seam that is not filled below, such as disposeLua, cannot
    // carry over from an earlier test.
    GF::Seams() = {};
    GF::StartupSeams& seams = GF::Seams();
    seams.ensureLuaModule = [this](scenix::GameObject& go) { calls.push_back("lua:" + go.name()); };
    seams.ensureAssetsMgr = [this](scenix::GameObject&) { calls.push_back("assets"); };
    seams.ensureSpriteAtlasMgr = [this](scenix::GameObject&) { calls.push_back("atlas"); };
    seams.installPaneUtilsCallbacks = [this] { calls.push_back("paneutils"); };
    seams.initPaneManager = [this] { calls.push_back("panemanager"); };
    seams.createResPathMgr = [this] { calls.push_back("paths"); };
    seams.preloadManifest = [this] { calls.push_back("manifest"); };
    seams.launchLua = [this] { calls.push_back("launch"); };
  }
  void TearDown() override {
    // The lambdas capture this fixture and must not outlive it.
    GF::Seams() = {};
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
    scenix::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // Creates the main object the way the run command does: fields set before it wakes.
  std::shared_ptr<GF::Main> CreateMain(bool usedBundle, bool gameUpdate) {
    auto go = scenix::GameObject::Create("Main");
    // While the object is inactive the new component does not wake, so both fields are in place
    // when SetActive(true) runs its start-up.
    go->SetActive(false);
    auto main = go->AddComponent<GF::Main>();
    main->IsUsedBundle = usedBundle;
    main->IsGameUpdate = gameUpdate;
    go->SetActive(true);
    return main;
  }

  gftest::ScratchDir data;
  std::vector<std::string> calls;
};

TEST_F(MainTest, OutsideTheEditorBothSwitchesAreOn) {
  // The switches and the component fields all start as false, so true afterwards can come only
  // from the start-up choosing by platform.
  GlobalConfig::IsUsedBundle = false;
  GlobalConfig::IsGameUpdate = false;
  CreateMain(false, false);
  EXPECT_TRUE(GlobalConfig::IsUsedBundle);
  EXPECT_TRUE(GlobalConfig::IsGameUpdate);
}

TEST_F(MainTest, TheEditorTakesTheComponentFields) {
  SetPlatform(scenix::RuntimePlatform::LinuxEditor);
  CreateMain(false, true);
  EXPECT_FALSE(GlobalConfig::IsUsedBundle);
  EXPECT_TRUE(GlobalConfig::IsGameUpdate);
  // With bundles off in the editor, development mode holds even though game update is on.
  EXPECT_TRUE(GlobalConfig::IsDevelopmentMode());
  EXPECT_FALSE(GlobalConfig::SkipsWritableCopy());
}

TEST_F(MainTest, StartUpRunsInOrderAndTheObjectPersists) {
  auto main = CreateMain(true, true);
  std::vector<std::string> atCreation{"lua:Main", "assets", "atlas", "paneutils", "panemanager"};
  EXPECT_EQ(calls, atCreation);
  EXPECT_TRUE(main->gameObject().scene().IsPersistent());
  Frames(1);
  // Five entries from waking plus these three make eight; the three further frames must leave it
  // at eight, since no step repeats.
  atCreation.insert(atCreation.end(), {"paths", "manifest", "launch"});
  EXPECT_EQ(calls, atCreation);
  Frames(3);
  EXPECT_EQ(calls.size(), atCreation.size());
}

TEST_F(MainTest, QuitTurnsBundlesOff) {
  CreateMain(true, true);
  Frames(1);
  scenix::Engine::Get().SendApplicationQuit();
  EXPECT_FALSE(GlobalConfig::IsUsedBundle);
}

// A disposal routine that waits for the end of the frame and then one more frame.
scenix::Routine RecordingDisposal(std::vector<std::string>& calls) {
  // The routine keeps a reference to the list across its waits, so the list must live until the
  // routine ends; the fixture's member does.
  calls.push_back("dispose-begin");
  co_yield scenix::Wait::EndOfFrame();
  co_yield nullptr;
  calls.push_back("dispose-end");
}

TEST_F(MainTest, ReEnterDisposesToTheEndThenLaunchesAgain) {
  auto main = CreateMain(true, true);
  Frames(1);
  // Drops the start-up entries so that the comparisons below see the re-entry alone.
  calls.clear();
  GF::Seams().disposeLua = [this] { return std::make_shared<scenix::Routine>(RecordingDisposal(calls)); };
  main->ReEnterLua();
  // ReEnterLua itself runs the disposal up to its first wait; the launch has to hold back until
  // the routine has finished.
  EXPECT_EQ(calls, std::vector<std::string>{"dispose-begin"});
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"dispose-begin", "dispose-end", "launch"}));
}

TEST_F(MainTest, HotUpdateReportsReachTheLuaHost) {
  auto main = CreateMain(true, true);
  std::vector<std::string> reports;
  GF::Seams().finishHotUpdate = [&] { reports.push_back("finished"); };
  GF::Seams().setLoadingPercent = [&](float percent, long done, long total) {
    // std::to_string(0.25f) gives "0.250000", and the first four characters are "0.25".
    reports.push_back(std::to_string(percent).substr(0, 4) + " " + std::to_string(done) + "/" +
                      std::to_string(total));
  };
  main->SetLoadingPercent(0.25f, 25, 100);
  main->FinishHotUpdate();
  EXPECT_EQ(reports, (std::vector<std::string>{"0.25 25/100", "finished"}));
}

struct FontCase {
  const char* stored;  // nullptr: no stored preference
  std::vector<std::string> registered;
};

class RegisterFontTest : public MainTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(RegisterFontTest, RegistersEachNameOfTheStoredList) {
  std::vector<std::string> registered;
  GF::Seams().defaultFontName = [] { return std::string("Default"); };
  GF::Seams().registerFont = [&](const std::string& name) { registered.push_back(name); };
  // A null entry leaves the key unset, which is a different case from storing a name.
  if (GetParam().stored) scenix::PlayerPrefs::SetString("RegisterFont", GetParam().stored);
  CreateMain(true, true)->RegisterFont();
  EXPECT_EQ(registered, GetParam().registered);
}

// An unset preference and the default font's own name both register nothing. "Hei,Song" is split
// at the comma into two names, registered in that order.
INSTANTIATE_TEST_SUITE_P(Fonts, RegisterFontTest,
                         ::testing::Values(FontCase{nullptr, {}}, FontCase{"Default", {}},
                                           FontCase{"Hei", {"Hei"}}, FontCase{"Hei,Song", {"Hei", "Song"}}));

}  // namespace
