// Which copy a relative path resolves to, the case check of the editor, and the whole-file reads.
#include <filesystem>

#include "files/errors.h"
#include "res_path_mgr_fixture.h"

namespace {

using scenix::LogLevel;
using scenix::RuntimePlatform;
using Type = ResPathMgr::ResourceFullPathType;

// Every test here calls Emulate itself, since the identity decides the protocol, the case rule and
// the extra log lines. Files may be written before or after that call, because lookups go to the
// disk when they are asked.
class ResPathMgrLookupTest : public ResPathMgrTestBase {};

TEST_F(ResPathMgrLookupTest, WritableCopyWinsUntilItIsDeleted) {
  Emulate(RuntimePlatform::LinuxPlayer);
  WriteProduct("Bundles/Windows/ui.bundle", "packaged");
  WriteDocument("Bundles/Windows/ui.bundle", "updated");

  std::optional<std::string> fullPath;
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Windows/ui.bundle", false, fullPath), Type::InDocument);
  EXPECT_EQ(fullPath, Data() + "/Bundles/Windows/ui.bundle");
  // The flag only puts the protocol in front of the path; which copy is chosen stays the same.
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Windows/ui.bundle", true, fullPath), Type::InDocument);
  EXPECT_EQ(fullPath, "file://" + Data() + "/Bundles/Windows/ui.bundle");

  // Deleting the file between two lookups shows that the earlier answer is not remembered: the
  // next call falls back to the in-package copy.
  std::filesystem::remove(Data() + "/Bundles/Windows/ui.bundle");
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Windows/ui.bundle", false, fullPath), Type::InApp);
  EXPECT_EQ(fullPath, Streaming() + "/Bundles/Windows/ui.bundle");
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Windows/ui.bundle", true, fullPath), Type::InApp);
  EXPECT_EQ(fullPath, "file://" + Streaming() + "/Bundles/Windows/ui.bundle");
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Windows/ui.bundle"), Streaming() + "/Bundles/Windows/ui.bundle");
}

TEST_F(ResPathMgrLookupTest, PathInNeitherCopyIsInvalidWithAWarning) {
  Emulate(RuntimePlatform::WindowsPlayer);
  scenix::LogCapture log;
  // Starts with a value so that the nullopt below proves that a failed lookup clears the result
  // rather than leaving it untouched.
  std::optional<std::string> fullPath = "stale";
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("version.txt", true, fullPath), Type::Invalid);
  EXPECT_EQ(fullPath, std::nullopt);
  // The warning names the writable path, the one tried first, and follows the protocol flag: here
  // it has the three-slash Windows prefix, while the one-argument call below logs the plain path.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "本地资源无效：file:///" + Data() + "/version.txt"));
  // This overload has no type to return, so an empty string is its sign of failure.
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("version.txt"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "本地资源无效：" + Data() + "/version.txt"));
}

TEST_F(ResPathMgrLookupTest, EmptyPathIsReportedAndTheLookupGoesOn) {
  Emulate(RuntimePlatform::LinuxPlayer);
  scenix::LogCapture log;
  std::optional<std::string> fullPath;
  // The roots themselves are folders, not files.
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("", false, fullPath), Type::Invalid);
  // An ASSERT rather than an EXPECT, because the lines below index the entries and must not run on
  // an empty list.
  ASSERT_GE(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].text, "尝试获取一个空的资源路径");
  // An empty relative path leaves just the writable root with its closing slash, which is what the
  // warning shows.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "本地资源无效：" + Data() + "/"));
}

TEST_F(ResPathMgrLookupTest, LookupsSetTheFullPathWhetherFoundOrNot) {
  Emulate(RuntimePlatform::OSXPlayer);
  std::string fullPath;
  // Unlike GetResourceFullPath, which clears its result on failure, these two calls report where
  // the file would have been.
  EXPECT_FALSE(ResPathMgr::TryGetDocumentResourcePath("a/b.txt", true, fullPath));
  EXPECT_EQ(fullPath, "file://" + Data() + "/a/b.txt");
  EXPECT_FALSE(ResPathMgr::TryGetInAppStreamingPath("a/b.txt", false, fullPath));
  EXPECT_EQ(fullPath, Streaming() + "/a/b.txt");
  // A folder of that name is not a file.
  std::filesystem::create_directories(Data() + "/a/b.txt");
  EXPECT_FALSE(ResPathMgr::TryGetDocumentResourcePath("a/b.txt", false, fullPath));
}

TEST_F(ResPathMgrLookupTest, OnlyTheEditorNamesTheWritableCopyItUses) {
  WriteDocument("version.txt", "1.0.0");
  for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor}) {
    Emulate(platform);
    // Created after Emulate, so the start-up lines of the new instance are not captured, and
    // inside the loop, so each identity starts with no entries.
    scenix::LogCapture log;
    EXPECT_EQ(ResPathMgr::GetResourceFullPath("version.txt"), Data() + "/version.txt");
    // One check serves both passes: the player must not have logged this line and the editor must
    // have.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "【PersistentDataPath】：" + Data() + "/version.txt"),
              platform == RuntimePlatform::LinuxEditor);
  }
}

// The editor stands for a development machine whose file system ignores letter case: the file is found,
// and the case error tells that a device would not find it.
TEST_F(ResPathMgrLookupTest, EditorFindsACaseDifferingFileAndReportsIt) {
  // The disk holds a capital H and the request a small one; the folder names match exactly, so
  // only the file name can cause the report.
  WriteProduct("Bundles/Windows/Hero.bundle", "hero");
  const std::string asked = "Bundles/Windows/hero.bundle";
  const std::string caseError = "出现大小写敏感文件：" + asked + ",会造成设备无法读取，请修改";

  for (RuntimePlatform platform : {RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor,
                                   RuntimePlatform::LinuxEditor}) {
    Emulate(platform);
    scenix::LogCapture log;
    std::string fullPath;
    EXPECT_TRUE(ResPathMgr::TryGetInAppStreamingPath(asked, false, fullPath)) << scenix::PlatformName(platform);
    // The path keeps the spelling that was asked for; it is not corrected to the name on disk.
    EXPECT_EQ(fullPath, Streaming() + "/" + asked);
    // The count matters as much as the text: the difference is reported once, with no other line
    // beside it.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, caseError));

    // Empties the capture so that the next check sees only what the exact spelling logs, which
    // must be nothing.
    log.Clear();
    EXPECT_TRUE(ResPathMgr::TryGetInAppStreamingPath("Bundles/Windows/Hero.bundle", false, fullPath));
    EXPECT_TRUE(log.Entries().empty());
  }

  // A player is a device: the differing name is not there.
  Emulate(RuntimePlatform::WindowsPlayer);
  scenix::LogCapture log;
  std::string fullPath;
  EXPECT_FALSE(ResPathMgr::TryGetInAppStreamingPath(asked, false, fullPath));
  EXPECT_FALSE(log.Contains(caseError));
}

TEST_F(ResPathMgrLookupTest, EditorReadsTheFileItFoundIgnoringCase) {
  Emulate(RuntimePlatform::WindowsEditor);
  WriteProduct("Config/Game.json", "{}");
  // Both the folder and the file name differ in case here, so the match has to ignore case in each
  // part of the path, not just the last. The returned path still carries the asked spelling, and
  // ReadAllBytes must be able to open it.
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("config/game.JSON"), Streaming() + "/config/game.JSON");
  EXPECT_EQ(ResPathMgr::ReadAllBytes(Streaming() + "/config/game.JSON"), "{}");
  EXPECT_EQ(ResPathMgr::LoadSyncStreamingAssets("CONFIG/game.json"), "{}");
}

// FileExistsWithCase answers true only for a file whose name on disk is spelled exactly as asked.
// A differing case, a missing file and a folder all give false, even under an editor identity,
// where the ordinary lookup would find the differing name.
TEST_F(ResPathMgrLookupTest, CaseCheckComparesWithTheNameOnDisk) {
  Emulate(RuntimePlatform::LinuxEditor);
  WriteProduct("Atlas/Icons.png", "png");
  const std::string root = Streaming() + "/";
  EXPECT_TRUE(ResPathMgr::FileExistsWithCase(root + "Atlas/Icons.png"));
  EXPECT_FALSE(ResPathMgr::FileExistsWithCase(root + "Atlas/icons.png"));
  EXPECT_FALSE(ResPathMgr::FileExistsWithCase(root + "Atlas/ICONS.PNG"));
  EXPECT_FALSE(ResPathMgr::FileExistsWithCase(root + "Atlas/Missing.png"));
  EXPECT_FALSE(ResPathMgr::FileExistsWithCase(root + "Atlas"));

  // Where two spellings exist side by side the exact one is the match.
  WriteProduct("Atlas/icons.png", "other");
  // The same question gave false above, when only Icons.png existed. The check must therefore look
  // through all the candidates and not stop at the first name that matches without regard to case.
  EXPECT_TRUE(ResPathMgr::FileExistsWithCase(root + "Atlas/icons.png"));
}

TEST_F(ResPathMgrLookupTest, ReadAllBytesReturnsTheWholeFileBinarySafe) {
  Emulate(RuntimePlatform::LinuxPlayer);
  // The fill keeps the low byte of i * 31, so index 9 gives 279 - 256 = 23. As 31 is odd, each run
  // of 256 bytes holds every value once, zero included, and a read that stops at a zero byte or
  // alters line ends would not compare equal.
  std::string bytes(70000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  WriteDocument("blob.bin", bytes);
  WriteDocument("empty.bin", "");
  EXPECT_EQ(ResPathMgr::ReadAllBytes(Data() + "/blob.bin"), bytes);
  // An empty file is a valid result and gives an empty string; only failures throw.
  EXPECT_EQ(ResPathMgr::ReadAllBytes(Data() + "/empty.bin"), "");
}

TEST_F(ResPathMgrLookupTest, ReadAllBytesOfAMissingFileLogsThenThrowsNotFound) {
  Emulate(RuntimePlatform::LinuxPlayer);
  scenix::LogCapture log;
  const std::string missing = Data() + "/nothing.bin";
  EXPECT_THROW(ResPathMgr::ReadAllBytes(missing), GF::NotFoundError);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ReadAllBytes 文件不存在:" + missing));

  // A folder is not a missing file: it fails as a read error of its own.
  try {
    // SetUp created this folder, so the path exists and the failure comes from reading it.
    ResPathMgr::ReadAllBytes(Data());
    FAIL() << "a folder was read";
  } catch (const GF::NotFoundError&) {
    // Handlers are tried in order, so a NotFoundError is caught here before the wider GF::Error
    // handler can accept it.
    FAIL() << "a folder reported as missing";
  } catch (const GF::Error& error) {
    // The message has to name the path; the rest of its wording is left free.
    EXPECT_NE(std::string(error.what()).find(Data()), std::string::npos);
  }
}

TEST_F(ResPathMgrLookupTest, StreamingAssetsReadsByRelativePath) {
  Emulate(RuntimePlatform::LinuxPlayer);
  WriteProduct("version.txt", "1.4.2");
  EXPECT_TRUE(ResPathMgr::IsExistStreamingAssets("version.txt"));
  EXPECT_EQ(ResPathMgr::LoadSyncStreamingAssets("version.txt"), "1.4.2");
  // The writable copy plays no part here.
  WriteDocument("only_here.txt", "x");
  scenix::LogCapture log;
  EXPECT_FALSE(ResPathMgr::IsExistStreamingAssets("only_here.txt"));
  // A missing file gives nullopt and an error line here, where ReadAllBytes would throw.
  EXPECT_EQ(ResPathMgr::LoadSyncStreamingAssets("only_here.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "StreamingAssets 文件不存在：only_here.txt"));
}

}  // namespace
