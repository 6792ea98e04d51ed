// The scene switch through the loading scene, in bundle mode and in development mode, stepped frame by
// frame on the manual clock.

#include <map>
#include <string>
#include <vector>

#include "assets/resource_manager.h"
#include "assets/scene_loader.h"
#include "assets/scene_manager.h"
#include "bundle_test_world.h"
#include "scenix/object_template.h"
#include "scenix/scene_manager.h"

namespace bundle_test {
namespace {

using GF::Resource::Scenes::SceneLoader;
using GF::Resource::Scenes::SceneManager;
using ::testing::HasSubstr;

// Follows a scene switch from SceneManager::Load through the loading scene to the wanted scene,
// checking the active scene, progress, log lines and Lua collections on the way. Load only starts
// the switch; the frames stepped by Frames and FramesUntil carry it on. In bundle mode the scenes
// come from bundles written by PutScenes, in development mode from the BuildListScene hook. The
// hooks, the log sink and the mode flag outlive a test, so TearDown has to put them back.
constexpr const char* kLoadingJson = R"({"roots": [{"name": "LoadingScreen", "components": [{"type": "SceneLoader"}]}]})";
constexpr const char* kIntroJson = R"({"roots": [{"name": "IntroRoot"}]})";
constexpr const char* kBattleJson = R"({"roots": [{"name": "Map"}, {"name": "Towers"}]})";

// Builds a scene asset straight from JSON, for the development-mode hook, which returns assets and
// needs no bundle.
std::shared_ptr<scenix::SceneAsset> SceneOf(const char* json) {
  return std::make_shared<scenix::SceneAsset>(scenix::ParseSceneRoots(nlohmann::json::parse(json)));
}

class SceneFlow : public BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    scenix::BundleContents config;
    // This rule covers the scene folder, so Scenes/Battle/Battle is looked up in the bundle
    // scenes_battle@1. UsedMD5 is false, which keeps those names readable; the config bundle
    // itself is stored under a hashed name.
    config.objects.push_back({"bundle", scenix::AssetType::TextAsset,
                              R"([{"DirPath": "Assets/BundleResources/Scenes", "Strategy": 1, "UsedMD5": false}])"});
    PutContents(GF::Utils::FileUtils::md5("configbundle@1"), config);
    PutManifest({});
    // The reset follows the writes, so that the configuration is read from the contents just
    // stored.
    BundleConfig::Reset();
    // A switch needs a scene to leave: tests check that Launch is unloaded on success and stays
    // active when the loading scene cannot be found.
    first = scenix::SceneManager::CreateScene("Launch");
    scenix::SceneManager::SetActiveScene(first);
    sink = scenix::Log::AddSink([this](const scenix::LogEntry& entry) { log.push_back(entry); });
    SceneManager::CollectLua() = [this] { ++luaCollections; };
  }

  // The sink and the CollectLua hook capture this fixture, and BuildListScene may capture locals
  // of a finished test body, so all are detached before the world goes down. The mode flag returns
  // to bundle mode for the next test.
  void TearDown() override {
    scenix::Log::RemoveSink(sink);
    SceneManager::CollectLua() = {};
    SceneManager::BuildListScene() = {};
    SceneManager::Clear();
    GlobalConfig::IsUsedBundle = true;
    BundleWorld::TearDown();
  }

  // A scene bundle holding these scenes, in this order: path -> scene JSON.
  void PutScenes(const std::string& bundle, const std::vector<std::pair<std::string, const char*>>& scenes) {
    scenix::BundleContents contents;
    for (const auto& [path, json] : scenes) {
      // The object name is the path without its suffix:
      // Assets/BundleResources/Scenes/Battle/Battle.scene.json gives
      // Assets/BundleResources/Scenes/Battle/Battle. The scene entry below must carry the same
      // name, as it ties the path to the object.
      std::string object = path.substr(0, path.find(".scene.json"));
      contents.objects.push_back({object, scenix::AssetType::Scene, json});
      contents.scenes.push_back({path, object});
    }
    PutContents(bundle, contents);
  }

  // Kept out of SetUp so that a test can leave the loading scene missing.
  void PutLoadingBundle() {
    PutScenes("scenes_loading@1", {{"Assets/BundleResources/Scenes/Loading/Loading.scene.json", kLoadingJson}});
  }

  // Frames until the predicate holds; fails the test after `limit` frames.
  template <class Pred>
  void FramesUntil(Pred pred, int limit = 50) {
    // The predicate is tested before each frame, so a condition that already holds steps no frame
    // at all. Waiting on IsDone therefore relies on Load having cleared it.
    for (int i = 0; i < limit && !pred(); ++i) Frames(1);
    // A failed ASSERT returns from this helper only; the calling test goes on to its next line.
    ASSERT_TRUE(pred()) << "not reached after " << limit << " frames";
  }

  std::vector<std::string> Lines(scenix::LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& entry : log)
      if (entry.level == level) lines.push_back(entry.text);
    return lines;
  }

  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : scenix::SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(root->name());
    return names;
  }

  scenix::Scene first;
  int sink = 0;
  int luaCollections = 0;
  std::vector<scenix::LogEntry> log;
};

TEST_F(SceneFlow, BundleModeGoesThroughTheLoadingSceneToTheWantedOne) {
  PutLoadingBundle();
  // The first path holds "Battle" but not the wanted "Battle/Battle"; the second one does.
  PutScenes("scenes_battle@1", {{"Assets/BundleResources/Scenes/Battle/Intro.scene.json", kIntroJson},
                                {"Assets/BundleResources/Scenes/Battle/Battle.scene.json", kBattleJson}});
  auto manager = SceneManager::Inst();
  EXPECT_EQ(manager->Load("Battle/Battle"), nullptr);
  EXPECT_FALSE(manager->IsDone);
  EXPECT_EQ(manager->CurSceneName, "Battle/Battle");
  // The first collection happens inside Load, before any frame has run.
  EXPECT_EQ(luaCollections, 1);

  // Two physics-step waits before the second collection and the loading scene's request.
  Frames(1);
  EXPECT_EQ(luaCollections, 1);
  Frames(1);
  EXPECT_EQ(luaCollections, 2);
  EXPECT_THAT(Lines(scenix::LogLevel::Info), ::testing::Contains("开始加载场景：Scenes/Loading/Loading"));

  FramesUntil([] { return scenix::SceneManager::GetActiveScene().name() == "Loading"; });
  // The loading scene replaces the launch scene rather than joining it.
  EXPECT_FALSE(first.isLoaded());
  // The loading scene's own completion does not count as done.
  EXPECT_FALSE(manager->IsDone);

  // Partial progress is visible only while the operation runs, so the predicate latches it on the
  // way; by the time IsDone holds, progress is 1 and the operation is cleared.
  bool sawProgress = false;
  FramesUntil([&] {
    sawProgress = sawProgress || (manager->CurOpration && manager->Progress > 0.0f && manager->Progress < 1.0f);
    return manager->IsDone;
  });
  EXPECT_TRUE(sawProgress);
  EXPECT_FLOAT_EQ(manager->Progress, 1.0f);
  EXPECT_EQ(manager->CurOpration, nullptr);
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), "Battle");
  EXPECT_EQ(scenix::SceneManager::sceneCount(), 1);
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("Map", "Towers"));
  // One collection came from Load, one after the two waits, and the third between then and
  // completion.
  EXPECT_EQ(luaCollections, 3);

  auto info = Lines(scenix::LogLevel::Info);
  std::vector<std::string> loaded;
  // Searching backwards from position 0 can match only at the start of the line. Two lines are
  // expected, the loading scene's and then the wanted scene's.
  for (const auto& line : info)
    if (line.rfind("场景加载成功! : ", 0) == 0) loaded.push_back(line);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_THAT(loaded[0], HasSubstr("Loading,耗时："));
  EXPECT_THAT(loaded[1], HasSubstr("Battle,耗时："));
  EXPECT_THAT(info, ::testing::Contains("开始加载场景：Scenes/Battle/Battle"));
  EXPECT_TRUE(Lines(scenix::LogLevel::Error).empty());

  // The published state persists: the manager lives in the persistent scene.
  EXPECT_TRUE(scenix::IsAlive(manager));
}

TEST_F(SceneFlow, ElapsedTimeCountsFromTheLoadingSceneRequest) {
  PutLoadingBundle();
  // No bundle holds this scene, which does not matter here: the loading scene still loads and logs
  // its time.
  SceneManager::Inst()->Load("Missing");
  FramesUntil([] { return scenix::SceneManager::GetActiveScene().name() == "Loading"; });
  for (const auto& line : Lines(scenix::LogLevel::Info)) {
    if (line.rfind("场景加载成功! : Loading,耗时：", 0) != 0) continue;
    // The label is multi-byte text, so its length is taken in bytes to land on the first digit;
    // stod then stops at whatever follows the number.
    double seconds = std::stod(line.substr(line.find("耗时：") + std::string("耗时：").size()));
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 0.2);  // a few frames of 0.02 s, not the time since start-up
    return;
  }
  ADD_FAILURE() << "no loaded line for the loading scene";
}

TEST_F(SceneFlow, MissingBundlesLeaveTheSceneAndIsDoneFalse) {
  struct Case {
    bool loadingBundle;
    std::string wanted;
    std::string error;
    std::string stays;
  };
  // The first case fails at the loading scene, so Launch stays. The second gets as far as Loading
  // and fails on the wanted scene.
  const std::vector<Case> cases = {
      {false, "Battle/Battle", "Bundle 场景加载失败：Scenes/Loading/Loading", "Launch"},
      {true, "Nowhere", "Bundle 场景加载失败：Scenes/Nowhere", "Loading"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    // Each case gets a new world by hand. The order balances the framework's own SetUp before the
    // body and TearDown after it. The log vector is not emptied, so each case looks for its own
    // error text.
    TearDown();
    SetUp();
    if (c.loadingBundle) PutLoadingBundle();
    auto manager = SceneManager::Inst();
    manager->Load(c.wanted);
    // A failed switch gives no event to wait for, so a fixed number of frames passes before the
    // state is checked.
    Frames(20);
    EXPECT_THAT(Lines(scenix::LogLevel::Error), ::testing::Contains(c.error));
    EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), c.stays);
    EXPECT_FALSE(manager->IsDone);
    EXPECT_EQ(manager->CurOpration, nullptr);
  }
}

TEST_F(SceneFlow, SecondLoadReplacesTheWantedSceneBeforeTheLoaderStarts) {
  PutLoadingBundle();
  PutScenes("scenes_battle@1", {{"Assets/BundleResources/Scenes/Battle/Battle.scene.json", kBattleJson}});
  PutScenes("scenes_intro@1", {{"Assets/BundleResources/Scenes/Intro/Intro.scene.json", kIntroJson}});
  auto manager = SceneManager::Inst();
  // No frame runs between the two calls, so the second name is in place before the loading scene
  // asks for the wanted one.
  manager->Load("Battle/Battle");
  manager->Load("Intro/Intro");
  EXPECT_EQ(manager->CurSceneName, "Intro/Intro");
  FramesUntil([&] { return manager->IsDone; });
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), "Intro");
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("IntroRoot"));

  // Loading the scene that is already loaded replaces it rather than adding a second copy.
  manager->Load("Intro/Intro");
  // Load cleared IsDone again; had it stayed true from the first switch, this wait would end at
  // once.
  FramesUntil([&] { return manager->IsDone; });
  EXPECT_EQ(scenix::SceneManager::sceneCount(), 1);
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), "Intro");
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("IntroRoot"));
}

TEST_F(SceneFlow, DevelopmentModeLoadsByTheLastPartOfTheName) {
  GlobalConfig::IsUsedBundle = false;
  std::vector<std::string> asked;
  std::map<std::string, std::shared_ptr<scenix::SceneAsset>> buildList = {{"Loading", SceneOf(kLoadingJson)},
                                                                          {"Battle", SceneOf(kBattleJson)}};
  // Records each name asked for, to show that Battle/Battle is requested as Battle, and returns
  // null for a name not in the list.
  SceneManager::BuildListScene() = [&](const std::string& name) {
    asked.push_back(name);
    auto it = buildList.find(name);
    return it == buildList.end() ? nullptr : it->second;
  };
  auto manager = SceneManager::Inst();
  manager->Load("Battle/Battle");
  FramesUntil([&] { return manager->IsDone; });
  EXPECT_THAT(asked, ::testing::ElementsAre("Loading", "Battle"));
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), "Battle");
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("Map", "Towers"));
  EXPECT_TRUE(Lines(scenix::LogLevel::Error).empty());

  // A name the build list does not have leaves the loading scene in place.
  manager->Load("Nowhere");
  Frames(20);
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().name(), "Loading");
  EXPECT_FALSE(manager->IsDone);
  // The log had no errors after the first switch, so this single one belongs to Nowhere.
  EXPECT_EQ(Lines(scenix::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace bundle_test
