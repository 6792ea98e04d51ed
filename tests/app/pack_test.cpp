// gfhost pack: what it builds, that the client reads it back, and that it is deterministic and
// incremental.

#include "app/pack_version_list.h"
#include "files/file_utils.h"
#include "pack_test_game.h"
#include "scenix/asset_types.h"
#include "scenix/object_template.h"
#include "scenix/renderer.h"

namespace pack_test {
namespace {

using GF::Resource::Bundle::BundleConfig;
using GF::Resource::Bundle::BundleMgr;
using GF::Utils::FileUtils;
using ::testing::ElementsAre;

// Packs a small game and checks the result from both ends: the files on disk, and what the
// client's own bundle code loads from them. Tests that read back first pack, then call
// OpenAsPlayer, then load through BundleMgr. The failure tests compare snapshots of the bundle
// folder taken before and after, because a refused pack must leave the previous output as it was.
// Exit code 0 means packed, 1 a problem in the game's content and 2 a folder that is no game.
TEST_F(PackTest, BuildsEveryBundleTheConfigurationNames) {
  ASSERT_EQ(PackGame(game), 0);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Snapshot(Bundles())) names.push_back(name);
  // One file carries the name of its platform folder. The two configuration bundles appear under
  // the md5 of their names, while the others keep readable names.
  EXPECT_THAT(names,
              ::testing::UnorderedElementsAre("Windows", FileUtils::md5("configbundle@1"), FileUtils::md5("config@1"),
                                              "atlas_icons@2", "prefabs@1", "scenes_battle@1", "ui_common_pkg@2",
                                              "ui_lobby_pkg@2", "luac@1", "version_list"));
  // Protected files: the bare name's prefix, then the bundle.
  const std::string prefabs = Read(Bundles() / "prefabs@1");
  // The offset for this name is 15: the 9 characters of "prefabs@1", then its last 6 again,
  // "fabs@1". The bundle's own mark starts right after that.
  EXPECT_EQ(prefabs.substr(0, FileUtils::FileOffset("prefabs@1")), "prefabs@1fabs@1");
  EXPECT_EQ(prefabs.substr(FileUtils::FileOffset("prefabs@1"), 8), "GFBUNDLE");
}

TEST_F(PackTest, TheClientReadsThePackedGameBack) {
  ASSERT_EQ(PackGame(game), 0);
  OpenAsPlayer();
  BundleMgr::Init();
  ASSERT_TRUE(BundleMgr::Manifest());
  // These dependencies follow from references inside the assets: the knight's sprite is in the
  // Icons atlas, and the lobby package uses the common one.
  EXPECT_THAT(BundleMgr::GetDependencies("prefabs@1"), ElementsAre("atlas_icons@2"));
  EXPECT_THAT(BundleMgr::GetDependencies("ui_lobby_pkg@2"), ElementsAre("ui_common_pkg@2"));

  // The client's configuration comes from the configuration bundle and names the same bundles.
  const std::string bundleName = BundleConfig::GetBundleName("Prefabs/Knight", false, true);
  // The path has no file extension and no bundle name; the packed configuration maps it to both
  // the bundle and the asset inside it.
  EXPECT_EQ(bundleName, "prefabs@1");
  auto prefabs = BundleMgr::Load(bundleName, false);
  ASSERT_TRUE(prefabs);
  auto knight = prefabs->LoadAsset(BundleConfig::GetAssetName("Prefabs/Knight"));
  ASSERT_TRUE(knight);
  // The template's sprite lives in another bundle, opened as a dependency.
  auto instance = scenix::Instantiate(knight);
  ASSERT_TRUE(instance);
  auto renderer = instance->GetComponent<scenix::SpriteRenderer>();
  ASSERT_TRUE(renderer && renderer->sprite);
  EXPECT_EQ(renderer->sprite->name(), "sword");
  EXPECT_EQ(renderer->sortingOrder, 4);

  auto scenes = BundleMgr::Load(BundleConfig::GetBundleName("scenes/battle/battle", false, true), false);
  ASSERT_TRUE(scenes);
  EXPECT_THAT(scenes->GetAllScenePaths(), ElementsAre("Assets/BundleResources/Scenes/Battle/Battle.scene.json"));
  EXPECT_EQ(BundleConfig::GetBundleName("editor/notes", false, true), "");  // the NoBundle folder is not packed
}

TEST_F(PackTest, ScriptsGoUnderLuacWithTheLaterRootWinning) {
  ASSERT_EQ(PackGame(game), 0);
  OpenAsPlayer();
  auto luac = BundleMgr::Load("luac@1", false);
  ASSERT_TRUE(luac);
  auto text = [&](const std::string& name) {
    auto asset = luac->LoadAsset<scenix::TextAsset>(name);
    return asset ? asset->text() : "<none>";
  };
  EXPECT_EQ(text("luac/bootstrap"), "print(\"bootstrap\")\n");
  EXPECT_EQ(text("luac/ui/lobby"), "return { from = \"local\" }\n");
  // The shared script is stored under two names, with and without the "shared/" part, and both
  // must give the same text. The schema file below gets just the "shared/" name.
  EXPECT_EQ(text("luac/util"), "return { version = \"shared\" }\n");
  EXPECT_EQ(text("luac/shared/util"), "return { version = \"shared\" }\n");
  EXPECT_EQ(text("luac/shared/proto/game"), ".Ping { id 0 : integer }\n");
  EXPECT_EQ(text("luac/proto/game"), "<none>");  // schema files are shared files only
}

TEST_F(PackTest, BytecodeIsStoredOnRequest) {
  ASSERT_EQ(PackGame(game, "linux", true), 0);
  OpenAsPlayer();
  auto luac = BundleMgr::Load("luac@1", false);
  ASSERT_TRUE(luac);
  // Compiled Lua chunks begin with the escape byte and "Lua", four bytes in all. The hex escape
  // ends at the L, which is no hex digit.
  EXPECT_EQ(luac->LoadAsset<scenix::TextAsset>("luac/bootstrap")->bytes().substr(0, 4), "\x1bLua");
  // The schema is not Lua code, so it stays readable text even when bytecode is requested.
  EXPECT_EQ(luac->LoadAsset<scenix::TextAsset>("luac/shared/proto/game")->text(), ".Ping { id 0 : integer }\n");
}

TEST_F(PackTest, ThePlatformSelectsTheFolder) {
  ASSERT_EQ(PackGame(game, "android"), 0);
  EXPECT_TRUE(fs::exists(Bundles("Android") / "Android"));
  EXPECT_FALSE(fs::exists(Bundles("Windows")));
  ASSERT_EQ(PackGame(game, "ios"), 0);
  EXPECT_TRUE(fs::exists(Bundles("IOS") / "IOS"));
  // Each platform's list leaves the other platforms' folders out.
  const std::string list = gfapp::pack::VersionListText((game / "Assets/StreamingAssets").string(), "IOS");
  EXPECT_EQ(list.find("Bundles/Android/"), std::string::npos);
  EXPECT_NE(list.find("Bundles/IOS/IOS="), std::string::npos);
}

TEST_F(PackTest, UnprotectedBundlesStartWithTheirMark) {
  // The setting has to be in place before packing, since it decides whether the prefix is written.
  // The load at the end shows that the client reads the unprefixed form too.
  Put("Resources/Setting/EngineInitSetting.json", R"({"bundleEncrypt": false})");
  ASSERT_EQ(PackGame(game), 0);
  EXPECT_EQ(Read(Bundles() / "prefabs@1").substr(0, 8), "GFBUNDLE");
  OpenAsPlayer();
  EXPECT_TRUE(BundleMgr::Load("prefabs@1", false));
}

TEST_F(PackTest, TheVersionListNamesEveryInPackageFile) {
  ASSERT_EQ(PackGame(game), 0);
  const std::string zipped = Read(Bundles() / "version_list");
  const std::string text = FileUtils::Unzip(GF::Utils::Bytes(zipped.begin(), zipped.end()));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The bundle folder holds ten files, but the list cannot contain its own hash, so nine of them
  // appear.
  ASSERT_EQ(lines.size(), 10u);  // nine bundle files and version.txt
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  const std::string prefabs = (Bundles() / "prefabs@1").string();
  // A line reads path=md5=size, with the path relative to StreamingAssets. Hash and size are those
  // of the file as stored, prefix included.
  EXPECT_THAT(lines, ::testing::Contains("Bundles/Windows/prefabs@1=" + FileUtils::md5file(prefabs) + "=" +
                                         std::to_string(FileUtils::fileSize(prefabs))));
  // The size is 6 because the five characters of "1.0.0" are followed by a newline.
  EXPECT_THAT(lines, ::testing::Contains("version.txt=" + FileUtils::md5("1.0.0\n") + "=6"));
}

TEST_F(PackTest, TheSameInputsGiveByteIdenticalOutputs) {
  // The second game has the same content in another folder, so an absolute path or a build time
  // leaking into a bundle would show up as a difference.
  const fs::path other = NewGame("other");
  ASSERT_EQ(PackGame(game), 0);
  ASSERT_EQ(PackGame(other), 0);
  const auto first = Snapshot(Bundles());
  // Two empty snapshots would also compare equal, so the first must hold something.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, Snapshot(other / "Assets/StreamingAssets/Bundles/Windows"));
}

TEST_F(PackTest, UnchangedInputsAreNotRewritten) {
  ASSERT_EQ(PackGame(game), 0);
  // Backdating the files by a day turns the time stamp into a marker: a rewritten file gets the
  // current time, which cannot equal it, however coarse the file system's clock is.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& entry : fs::directory_iterator(Bundles())) fs::last_write_time(entry.path(), past);
  const auto before = Snapshot(Bundles());

  ASSERT_EQ(PackGame(game), 0);
  for (const auto& entry : fs::directory_iterator(Bundles())) {
    EXPECT_EQ(fs::last_write_time(entry.path()), past) << entry.path().filename();
  }

  // One changed asset rewrites its bundle and the version list, nothing else.
  Put("Assets/BundleResources/Config/Levels.json", R"({ "levels": [1, 2, 3, 4] })");
  ASSERT_EQ(PackGame(game), 0);
  std::vector<std::string> rewritten;
  for (const auto& entry : fs::directory_iterator(Bundles())) {
    if (fs::last_write_time(entry.path()) != past) rewritten.push_back(entry.path().filename().string());
  }
  // The version list changes along with the bundle because it holds that bundle's hash. The
  // configuration bundle appears under its md5 name.
  EXPECT_THAT(rewritten, ::testing::UnorderedElementsAre(FileUtils::md5("config@1"), "version_list"));

  // A bundle the pack no longer produces is removed.
  fs::remove_all(game / "Assets/BundleResources/Scenes");
  ASSERT_EQ(PackGame(game), 0);
  EXPECT_FALSE(fs::exists(Bundles() / "scenes_battle@1"));
  // Exactly one file fewer than at the start: the scene bundle goes, while the version list is
  // rewritten in place.
  EXPECT_EQ(Snapshot(Bundles()).size(), before.size() - 1);
}

// One way to spoil the packed game: the file to write, relative to the game folder, and its
// content. The name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct BrokenInput {
  const char* name;
  const char* file;
  const char* content;
};

// Adds a parameter to the ordinary pack fixture, so each broken input starts from a fresh, valid
// game.
class PackFailureTest : public PackTest, public ::testing::WithParamInterface<BrokenInput> {};

TEST_P(PackFailureTest, FailsWithoutWritingAnything) {
  // The first pack must succeed, so that there is earlier output for the failed one to damage.
  ASSERT_EQ(PackGame(game), 0);
  const auto before = Snapshot(Bundles());
  Put(GetParam().file, GetParam().content);
  EXPECT_EQ(PackGame(game), 1) << GetParam().name;
  EXPECT_EQ(Snapshot(Bundles()), before) << GetParam().name;
  // A fresh game fails the same way and leaves no folder behind.
  fs::remove_all(game / "Assets/StreamingAssets/Bundles");
  EXPECT_EQ(PackGame(game), 1) << GetParam().name;
  EXPECT_FALSE(fs::exists(game / "Assets/StreamingAssets/Bundles")) << GetParam().name;
}

// Each case breaks one rule and leaves the rest of the game valid. Some depend on what is already
// there: "UI" and "ui" count as the same DirPath because case is ignored, Levels.txt collides with
// Levels.json because an asset's name drops the extension, and the Icons atlas exists but has no
// sprite called "bow".
INSTANTIATE_TEST_SUITE_P(
    BrokenInputs, PackFailureTest,
    ::testing::Values(
        BrokenInput{"UnknownStrategy", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"DirPath": "Assets/BundleResources/UI", "Strategy": 9}])"},
        BrokenInput{"DirPathOutsideTheSourceFolder", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"DirPath": "UI/Common", "Strategy": 1}])"},
        BrokenInput{"ConfigurationThatIsNoArray", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"({"DirPath": 1})"},
        BrokenInput{"ValueThatDoesNotParse", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"UsedMD5": "maybe"}])"},
        BrokenInput{"EntryThatIsNoObject", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"DirPath": "Assets/BundleResources/UI", "Strategy": 1}, "Atlas"])"},
        BrokenInput{"RepeatedDirPath", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"DirPath": "Assets/BundleResources/UI"}, {"DirPath": "Assets/BundleResources/ui"}])"},
        BrokenInput{"DirPathWithDotDot", "Assets/BundleResources/ConfigBundle/bundle.txt",
                    R"([{"DirPath": "Assets/BundleResources/../Game", "Strategy": 1}])"},
        BrokenInput{"MalformedAsset", "Assets/BundleResources/Atlas/Broken.atlas.json", R"({"sprites": [)"},
        BrokenInput{"UnknownFileKind", "Assets/BundleResources/Atlas/picture.png", "png"},
        BrokenInput{"UnknownReference", "Assets/BundleResources/Prefabs/Ghost.prefab.json",
                    R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Atlas/None"}}}]})"},
        BrokenInput{
            "UnknownSprite", "Assets/BundleResources/Prefabs/Ghost.prefab.json",
            R"({"components": [{"type": "SpriteRenderer",
                                "fields": {"sprite": {"asset": "Atlas/Icons", "sprite": "bow"}}}]})"},
        BrokenInput{"UnknownComponentType", "Assets/BundleResources/Prefabs/Ghost.prefab.json",
                    R"({"components": [{"type": "Teleporter"}]})"},
        BrokenInput{"MissingUIDependency", "Assets/BundleResources/UI/Shop_pkg.ui.json",
                    R"({"name": "Shop", "dependencies": [{"name": "Missing"}]})"},
        BrokenInput{"DuplicateAssetName", "Assets/BundleResources/Config/Levels.txt", "levels"},
        BrokenInput{"LuaSyntaxError", "Assets/Game/Scripts/LuaScripts/Game/Broken.lua", "return {"},
        // Names the version list could not hold: found before any bundle is replaced.
        BrokenInput{"BundleNameWithAnEqualsSign", "Assets/BundleResources/Atlas/A=B.atlas.json",
                    R"({ "texture": "Icons", "sprites": [] })"},
        BrokenInput{"InPackageFileWithAnEqualsSign", "Assets/StreamingAssets/notes/x=y.txt", "x"}),
    [](const ::testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });

TEST_F(PackTest, LinksLeadingOutsideTheGameAreRefusedByName) {
  const fs::path outside = scratch / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "Secret.lua") << "return 'not part of the game'";
  fs::create_symlink(outside / "Secret.lua", game / "Assets/Game/Scripts/LuaScripts/Game/Secret.lua");
  fs::create_symlink("/etc/hostname", game / "Assets/BundleResources/Config/host.txt");
  // A link within the game folder is an ordinary input.
  fs::create_symlink(game / "Assets/BundleResources/Config/Levels.json", game / "Assets/BundleResources/Config/Again.json");
  // The capture starts after the setup and ends with GetCapturedStderr, so the text holds just
  // what this pack printed.
  testing::internal::CaptureStderr();
  EXPECT_EQ(PackGame(game), 1);
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_THAT(out, ::testing::HasSubstr("Assets/Game/Scripts/LuaScripts/Game/Secret.lua: is a link to " +
                                        (outside / "Secret.lua").string() + ", outside the game folder"));
  // Finding both links in one output shows that the pack goes on after the first problem and
  // reports them together.
  EXPECT_THAT(out, ::testing::HasSubstr("Assets/BundleResources/Config/host.txt: is a link to"));
  EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("Again.json")));
  EXPECT_FALSE(fs::exists(Bundles()));
}

TEST_F(PackTest, AnInPackageLinkLeadingOutsideReplacesNothing) {
  ASSERT_EQ(PackGame(game), 0);
  const auto before = Snapshot(Bundles());
  Put("Assets/BundleResources/Config/Levels.json", R"({ "levels": [9] })");  // would rewrite a bundle
  // This link sits among the files that go into the version list, not into a bundle. It must still
  // be found before the changed Levels.json replaces its bundle, which the snapshot would show.
  fs::create_symlink("/etc/hostname", game / "Assets/StreamingAssets/host.txt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(PackGame(game), 1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              ::testing::HasSubstr("Assets/StreamingAssets/host.txt: is a link to"));
  EXPECT_EQ(Snapshot(Bundles()), before);
}

TEST_F(PackTest, AFolderWithoutAGameLayoutIsRefusedAndLeftAlone) {
  const fs::path notAGame = scratch / "tmp";
  fs::create_directories(notAGame / "photos");
  testing::internal::CaptureStderr();
  // The answer is 2, not 1: the folder itself is the wrong argument, as opposed to a game with
  // broken content.
  EXPECT_EQ(PackGame(notAGame), 2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("is not a game folder"));
  EXPECT_FALSE(fs::exists(notAGame / "Assets"));
}

TEST_F(PackTest, StagingLeftByAKilledPackIsRemoved) {
  ASSERT_EQ(PackGame(game), 0);
  // Process 999999999 is gone; this process is alive and its folder is its own business.
  const fs::path dead = Bundles() / ".pack-staging-999999999";
  // The id is that of the parent process, which is running during the test, so the folder looks
  // like another pack at work.
  const fs::path alive = Bundles() / (".pack-staging-" + std::to_string(::getppid()));
  fs::create_directories(dead / "final");
  fs::create_directories(alive);
  // A file two levels down makes sure that the cleanup removes the whole tree and not just an
  // empty folder.
  std::ofstream(dead / "final" / "big") << std::string(1000, 'b');
  std::ofstream(Bundles() / "version_list.tmp-999999999") << "torn";
  ASSERT_EQ(PackGame(game), 0);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(Bundles() / "version_list.tmp-999999999"));
  EXPECT_TRUE(fs::exists(alive));
}

TEST_F(PackTest, AProblemNamesTheFileAndTheReason) {
  Put("Assets/BundleResources/Prefabs/Ghost.prefab.json", R"({"components": [{"type": "Teleporter"}]})");
  testing::internal::CaptureStderr();
  EXPECT_EQ(PackGame(game), 1);
  const std::string out = testing::internal::GetCapturedStderr();
  // The message gives the path relative to the game folder, then the node, then the reason. The
  // template's top node has no name here and is reported as "(root)".
  EXPECT_THAT(out,
              ::testing::HasSubstr(
                  "gfhost pack: Assets/BundleResources/Prefabs/Ghost.prefab.json: node \"(root)\": unknown component "
                  "type \"Teleporter\""));
  EXPECT_THAT(out, ::testing::HasSubstr("nothing was written"));
}

}  // namespace
}  // namespace pack_test
