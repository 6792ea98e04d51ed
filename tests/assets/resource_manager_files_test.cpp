// The facade's loose files over the two copies, versions and stage, and its Lua face.

#include "assets/assets_lua.h"
#include "assets_test_world.h"
#include "files/errors.h"
#include "gflua/gflua.h"

namespace bundle_test {
namespace {

// Checks the static ResourceManager calls on real files under one root, where
// Assets/StreamingAssets holds the package copy and data the writable copy. Tests place files with
// Put, call the facade, then look at the returned text, the captured log and the disk. Local reads
// prefer the writable copy and fall back to the package, so writing or copying a file changes what
// later calls in the same test see. FacadeLuaTest reaches the same calls through a Lua
// environment.
class FacadeFilesTest : public AssetsWorld {
 protected:
  std::string Text(const std::optional<std::string>& bytes) { return bytes.value_or("<none>"); }
};

TEST_F(FacadeFilesTest, VersionsAgreeOnAFreshInstallAndDifferAfterAnUpdate) {
  Put("Assets/StreamingAssets/version.txt", "1.0.0");
  // The marker starts with a UTF-8 byte order mark, which must not show up in the stage that is
  // read back.
  Put("Assets/StreamingAssets/stage", "\xEF\xBB\xBFreview");
  EXPECT_EQ(ResourceManager::GetLocalVersion(), "1.0.0");
  EXPECT_EQ(ResourceManager::GetPackageVersion(), "1.0.0");
  EXPECT_EQ(ResourceManager::GetLocalStage(), "review");
  // Only the version goes into the writable copy. From here the local version is 1.0.3 while the
  // package still answers 1.0.0.
  ResourceManager::WriteDocFile("version.txt", "1.0.3");
  EXPECT_EQ(ResourceManager::GetLocalVersion(), "1.0.3");
  EXPECT_EQ(ResourceManager::GetPackageVersion(), "1.0.0");
  EXPECT_EQ(Text(ResourceManager::LoadDocFileBytes("version.txt")), "1.0.3");
  EXPECT_EQ(Text(ResourceManager::LoadInAppFileBytes("version.txt")), "1.0.0");
  EXPECT_EQ(ResourceManager::GetPackageStage(), "review");
  // A marker in neither copy is an error, never an empty text.
  fs::remove(root / "Assets/StreamingAssets/stage");
  // With the writable copy never given a stage, removing the package's marker leaves the local
  // call no fallback either, so both throw.
  EXPECT_THROW(ResourceManager::GetPackageStage(), GF::Error);
  EXPECT_THROW(ResourceManager::GetLocalStage(), GF::Error);
}

TEST_F(FacadeFilesTest, TheEditorWithoutUpdatesReadsThePackageCopyOnly) {
  Identity(scenix::RuntimePlatform::WindowsEditor);
  // Both copies exist and differ, so reading 1.0.0 below proves that the writable 2.0.0 was
  // skipped, not that it was absent.
  GlobalConfig::IsGameUpdate = false;
  Put("Assets/StreamingAssets/version.txt", "1.0.0");
  Put("data/version.txt", "2.0.0");
  EXPECT_EQ(Text(ResourceManager::LoadDocFileBytes("version.txt")), "1.0.0");
  EXPECT_EQ(Text(ResourceManager::LoadFileBytes("version.txt")), "1.0.0");
}

TEST_F(FacadeFilesTest, CopiesAndUnzipsFiles) {
  const auto zipped = GF::Utils::FileUtils::Zip(std::string_view("packed text"));
  Put("Assets/StreamingAssets/list.gz", std::string(zipped.begin(), zipped.end()));
  EXPECT_EQ(ResourceManager::LoadAndUnzipInAppFile("list.gz"), "packed text");
  // This has to run before CopyFiles: it shows that the writable copy starts without the file, so
  // the later read there comes from the copy.
  EXPECT_EQ(Text(ResourceManager::LoadDocFileBytes("list.gz")), "<none>");
  ResourceManager::CopyFiles("list.gz");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "CopyFiles:list.gz -> "));
  EXPECT_EQ(ResourceManager::LoadAndUnzipFile("list.gz"), "packed text");
  EXPECT_TRUE(fs::exists(root / "data/list.gz"));
  // An absent file gives an empty string from the unzipping call but no value from the byte call,
  // so only the latter tells absent from empty.
  EXPECT_EQ(ResourceManager::LoadAndUnzipFile("absent.gz"), "");
  EXPECT_EQ(ResourceManager::LoadFileBytes("absent.gz"), std::nullopt);
  ResourceManager::CopyFiles("absent.gz");
  EXPECT_FALSE(fs::exists(root / "data/absent.gz"));
}

// Names from servers and players reach these calls: each stays inside its root, whatever the name says.
TEST_F(FacadeFilesTest, NamesThatLeaveTheirRootAreRefusedWithOneLineNamingTheCall) {
  Identity(scenix::RuntimePlatform::LinuxEditor);
  GlobalConfig::IsUsedBundle = false;
  Put("secret.txt", "outside every root");
  Put("data/ok.txt", "in the writable copy");
  Put("Assets/Game/Scripts/LuaScripts/Shared/ok.txt", "shared");
  // Joining a root with an absolute path through std::filesystem yields the absolute path alone,
  // so such a name would leave the root without any "..".
  const std::string absolute = (root / "secret.txt").string();
  using Read = std::optional<std::string> (*)(const std::string&);
  // Each name climbs just far enough to reach secret.txt from its own root: one level from data,
  // two from Assets/StreamingAssets, five from Assets/Game/Scripts/LuaScripts/Shared.
  // "sub/../../secret.txt" goes down one and up two, a net climb of one.
  const std::vector<std::tuple<const char*, Read, std::string>> reads = {
      {"LoadDocFileBytes", &ResourceManager::LoadDocFileBytes, "../secret.txt"},
      {"LoadDocFileBytes", &ResourceManager::LoadDocFileBytes, absolute},
      {"LoadFileBytes", &ResourceManager::LoadFileBytes, "sub/../../secret.txt"},
      {"LoadFileBytes", &ResourceManager::LoadFileBytes, "..\\secret.txt"},
      {"LoadInAppFileBytes", &ResourceManager::LoadInAppFileBytes, "../../secret.txt"},
      {"LoadSharedText", &ResourceManager::LoadSharedText, "../../../../../secret.txt"},
  };
  for (const auto& [call, read, name] : reads) {
    // A new capture for each case makes the count of one error belong to that call alone.
    scenix::LogCapture calls;
    EXPECT_EQ(read(name), std::nullopt) << call << " " << name;
    EXPECT_EQ(calls.Count(scenix::LogLevel::Error), 1) << call << " " << name;
    EXPECT_TRUE(calls.Contains(scenix::LogLevel::Error, std::string("ResourceManager.") + call + ": the path"));
  }
  // Refused writes are judged by the disk: no new file beside data, and secret.txt with its old
  // text.
  ResourceManager::WriteDocFile("../escaped_write.txt", "x");
  ResourceManager::WriteDocFile(absolute, "overwritten");
  EXPECT_FALSE(fs::exists(root / "escaped_write.txt"));
  std::ifstream secret(root / "secret.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "outside every root");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "ResourceManager.WriteDocFile: the path \"../escaped_write.txt\""));

  // Plain names still read, and a name may hold ".." inside a segment.
  EXPECT_EQ(Text(ResourceManager::LoadDocFileBytes("ok.txt")), "in the writable copy");
  EXPECT_EQ(Text(ResourceManager::LoadSharedText("ok.txt")), "shared");
  // The two dots here are part of a file name and climb nowhere, so a check that merely searched
  // for ".." would wrongly refuse it.
  ResourceManager::WriteDocFile("notes..v2.txt", "kept");
  EXPECT_EQ(Text(ResourceManager::LoadDocFileBytes("notes..v2.txt")), "kept");
}

// True means strictly newer. Parts compare as numbers, so 1.10.0 beats 1.9.0, and a missing part
// counts as zero, so 1.2 equals 1.2.0. The first differing part decides: 2.x against 1.y is
// settled at 2 and 1, before the letters matter.
TEST(VersionComparison, ComparesPartByPart) {
  struct Case {
    const char* cur;
    const char* oth;
    bool bigger;
  };
  for (const Case& c : {Case{"1.2.3", "1.2.3", false}, Case{"1.2.4", "1.2.3", true}, Case{"1.2.3", "1.2.4", false},
                        Case{"2.0.0", "1.9.9", true}, Case{"1.10.0", "1.9.0", true}, Case{"1.2", "1.2.0", false},
                        Case{"1.2.0", "1.2", false}, Case{"1.2.1", "1.2", true}, Case{"1.2", "1.2.1", false},
                        Case{"2.x", "1.y", true}, Case{"1", "1", false},
                        // what "version.txt" holds, line end and all
                        Case{"1.0.0\n", "1.0.0", false}, Case{"1.0.1\r\n", "1.0.0", true},
                        Case{" 1 . 2 . 3 ", "1.2.2", true}, Case{"1.2.2", "\t1.2.3\n", false}}) {
    EXPECT_EQ(ResourceManager::IsBiggerThan(c.cur, c.oth), c.bigger) << c.cur << " vs " << c.oth;
  }
  // Here the first parts are equal, so the comparison reaches "x" and throws. Blank text and a
  // part too large for a 32-bit integer throw the same error.
  EXPECT_THROW(ResourceManager::IsBiggerThan("1.x.0", "1.2.0"), GF::FormatError);
  EXPECT_THROW(ResourceManager::IsBiggerThan("", "1.2.0"), GF::FormatError);
  EXPECT_THROW(ResourceManager::IsBiggerThan(" ", "1.2.0"), GF::FormatError);
  EXPECT_THROW(ResourceManager::IsBiggerThan("1.2.3", "1.2.99999999999"), GF::FormatError);
}

class FacadeLuaTest : public AssetsWorld {
 protected:
  void SetUp() override {
    // The base world comes first, then the Object type, so that assets handed to Lua callbacks
    // have a bound type.
    AssetsWorld::SetUp();
    env.Class<scenix::Object>("Object").Property("name", [](const scenix::Object& o) { return o.name(); });
    GF::Resource::BindResourceManager(env);
  }
  gflua::Env env;
};

TEST_F(FacadeLuaTest, LoadsAndReleasesFromLua) {
  // With this set, the single frame below is enough to finish both asynchronous requests.
  mgr->FlushAllAsyncRequests = true;
  env.DoString(R"(
    local rm = GF.Resource.ResourceManager
    answers = {}
    handle = rm.LoadAssetAsync("Text/A", function(obj) answers[#answers + 1] = obj ~= nil end)
    rm.LoadAssetAsync("text/a", function(obj) answers[#answers + 1] = obj ~= nil end)
    text = rm.LoadText("text/b")
    bigger = rm.IsBiggerThan("1.0.10", "1.0.9")
  )");
  Frames(1);
  EXPECT_TRUE(env.DoString("return handle.IsDone").at(0).As<bool>());
  EXPECT_EQ(env.DoString("return #answers").at(0).As<int>(), 2);
  EXPECT_EQ(env.DoString("return text").at(0).As<std::string>(), "text/b!");
  EXPECT_TRUE(env.DoString("return bigger").at(0).As<bool>());
  // The two overlapping requests, spelled in different case, ran both callbacks but hold one count
  // on one asset. The first Release therefore succeeds and the second has nothing left to give
  // back.
  EXPECT_EQ(CacheCount("text/a"), 1u);
  EXPECT_TRUE(env.DoString("return GF.Resource.ResourceManager.Release('text/a')").at(0).As<bool>());
  EXPECT_FALSE(env.DoString("return GF.Resource.ResourceManager.Release('text/a')").at(0).As<bool>());
  // Dropping the globals and collecting lets go of the Lua references while the world is still up;
  // env itself is destroyed only after TearDown.
  env.DoString("answers = nil; handle = nil; collectgarbage()");
}

}  // namespace
}  // namespace bundle_test
