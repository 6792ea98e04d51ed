// What an update server can get wrong, and what a crash can interrupt: unusable version lists count as
// failed fetches, names are addresses and paths of their own, and one update takes effect as a whole
// through the staging area and its journal. Against the loopback update server.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/durable_file.h"
#include "hot_update/file_version_list.h"
#include "hot_update/listed_path.h"
#include "hot_update/update_staging.h"
#include "hot_update/version_files.h"
#include "hot_update/version_list_check.h"
#include "shell/co_util.h"
#include "update_flow_fixture.h"

namespace {

using HotUpdate::UpdateStaging;
using HotUpdate::VersionListCheck;

// These tests cover bad server answers and interrupted updates. Downloads gather in
// data/.hot_update, and a journal names the version and the files to move. The files then take
// their places before version.txt is replaced. Some tests run the whole flow against the server,
// while others write staged files and a journal by hand and call CompleteInterrupted, as if a
// process had died at that point. Throughout, the writable copy must not report a version whose
// files have not arrived.
class UpdateIntegrityTest : public GameVersionTest {
 protected:
  // Returns at once, unlike UpdateTo, so a test can look at an update that is waiting or half
  // done.
  void Start(const std::string& version) {
    GameVersion::Update(version, base, [this](std::string text) { texts.push_back(std::move(text)); });
  }
  int Requests(const std::string& path) const { return server.RequestCount(path); }
};

TEST_F(UpdateIntegrityTest, AnUnusableListIsAFailedFetchRetriedWithNothingWritten) {
  struct Case {
    const char* what;
    std::string body;
    const char* logged;
  };
  const std::string a = "a.txt=" + Md5("a") + "=1";
  const std::vector<Case> cases{
      {"an empty answer", "", "the answer is empty"},
      {"an answer that is not gzip", "a.txt=1=1", "the answer is not gzip"},
      {"a size that is not a number", Gzip(a + "\nb.txt=" + Md5("b") + "=abc"), "line 2 (\"b.txt="},
      {"an extra \"=\"", Gzip("b=c.txt=" + Md5("b") + "=1\n" + a), "line 1 (\"b=c.txt="},
      {"a line without fields", Gzip(a + "\nnot an entry"), "line 2 (\"not an entry\") has 1 field(s)"},
      {"a name listed twice", Gzip(a + "\n" + a), "names a.txt a second time"},
      {"no file at all", Gzip("\n\n"), "the list names no file"},
      {"a list that inflates past its bound", Gzip(std::string(VersionListCheck::MaxTextSize + 1, '\n')),
       "the data holds more than 67108864 bytes"},
  };
  Package("1.0.0", {{"a.txt", "old"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scenix::LogCapture log;
    server.Serve(ListPath("1.0.1"), c.body);
    auto list = std::make_shared<HotUpdate::FileVersionList>("1.0.1", "", false);
    auto routine = std::make_shared<scenix::Routine>(list->SyncRemote([](std::string) {}));
    const int before = Requests(ListPath("1.0.1"));
    auto handle = GF::CoUtil::StartCoroutine(routine);
    ASSERT_TRUE(StepUntil([&] { return Requests(ListPath("1.0.1")) >= before + 2; }));  // retried
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Remote version list " + base + ListPath("1.0.1").substr(4) +
                                                          " refused: "));
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(list->RemoteVersionListContent, "");
    GF::CoUtil::StopCoroutine(handle);
  }
  // The whole update waits on the bad list, downloads nothing and keeps its version; a fixed list ends it.
  server.Serve(ListPath("1.0.1"), Gzip(a + "\nb.txt=" + Md5("b") + "=abc"));
  server.Serve(FilePath("1.0.1", {"a.txt", "a"}), "a");
  Start("1.0.1");
  Frames(200, 0.02);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Requests(FilePath("1.0.1", {"a.txt", "a"})), 0);
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
  Publish("1.0.1", {{"a.txt", "a"}, {"b.txt", "b"}});
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  EXPECT_EQ(Read("data/b.txt"), "b");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
}

// An endless answer ends at the bound of the list format, as a failed fetch retried a second later.
TEST_F(UpdateIntegrityTest, AnAnswerLongerThanAListCanBeIsCutAtItsBound) {
  Package("1.0.0", {{"a.txt", "old"}});
  server.ServeHeld(ListPath("1.0.1"), std::string(VersionListCheck::MaxServedSize + 1, 'x'), {});
  scenix::LogCapture log;
  auto list = std::make_shared<HotUpdate::FileVersionList>("1.0.1", "", false);
  auto handle = GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(list->SyncRemote([](std::string) {})));
  ASSERT_TRUE(StepUntil([&] { return Requests(ListPath("1.0.1")) >= 2; }));
  EXPECT_TRUE(log.Contains("Get remote version list failed: "));
  EXPECT_TRUE(log.Contains("larger than the limit of 16777216 bytes"));
  GF::CoUtil::StopCoroutine(handle);
}

TEST(VersionListCheckText, BlankLinesAndALoneCarriageReturnAreSkippedAsTheParserSkipsThem) {
  // A carriage return at the end, an empty size and spaces around the size all pass, as in "c=z= 7
  // ". The hash is not checked for its form here, since "x" is accepted.
  EXPECT_EQ(VersionListCheck::ProblemOfText("a=x=1\r\n\r\n\nb=y=\n c=z= 7 "), "");
  // A minus sign makes the size invalid.
  EXPECT_NE(VersionListCheck::ProblemOfText("a=x=-1"), "");
}

TEST_F(UpdateIntegrityTest, NamesThatAreNotPlainAddressesAreFetchedPercentEncoded) {
  Package("1.0.0", {});
  const std::vector<ListedFile> files{{"my file #1.txt", "one"}, {"odd dir/a?b%.txt", "two"}};
  // The routes are set by hand because Publish would register the raw names, while the requests
  // must arrive encoded.
  server.Serve(ListPath("1.0.1"), Gzip(ListText(files)));
  server.Serve("/upd/1/my%20file%20%231.txt." + Md5("one"), "one");
  // Unencoded, "?" would begin a query and "%" an escape. The slash stays as it is because it
  // separates folders.
  server.Serve("/upd/1/odd%20dir/a%3Fb%25.txt." + Md5("two"), "two");
  ASSERT_TRUE(UpdateTo("1.0.1"));
  // Encoding applies to the address only; on disk the file keeps its listed name.
  EXPECT_EQ(Read("data/my file #1.txt"), "one");
  EXPECT_EQ(Read("data/odd dir/a?b%.txt"), "two");
}

TEST_F(UpdateIntegrityTest, ANameThatLooksLikeAnotherOnesPartialFileKeepsItsOwnBytes) {
  Package("1.0.0", {});
  // The second and third names look like temporary files of "a". If partial downloads were stored
  // beside their targets under such names, the entries could overwrite each other.
  Publish("1.0.1", {{"a", "the bytes of a"}, {"a.download", "the bytes of a.download"}, {"a.tmp-1", "t"}});
  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_EQ(Read("data/a"), "the bytes of a");
  EXPECT_EQ(Read("data/a.download"), "the bytes of a.download");
  EXPECT_EQ(Read("data/a.tmp-1"), "t");
  EXPECT_FALSE(Exists("data/.hot_update"));  // nothing staged is left behind
}

TEST_F(UpdateIntegrityTest, NoFileTakesEffectBeforeEveryFileOfTheUpdateHasArrived) {
  Package("1.0.0", {{"Lua/game.lua", "v1"}, {"config.json", "v1"}});
  const ListedFile script{"Lua/game.lua", "v2"};
  const ListedFile config{"config.json", std::string(3000, '2')};
  server.Serve(ListPath("1.0.1"), Gzip(ListText({script, config})));
  server.Serve(FilePath("1.0.1", script), script.content);
  // The held answer keeps the update half done until Release is called.
  server.ServeHeld(FilePath("1.0.1", config), config.content, {1000});
  scenix::LogCapture log;
  Start("1.0.1");
  // Only the script can have completed, as the config is held, so the logged completion belongs to
  // the script.
  ASSERT_TRUE(StepUntil([&] { return Requests(FilePath("1.0.1", config)) == 1 && log.Contains("完成，True"); }));
  // Ten more frames give a premature move the chance to show.
  Frames(10);
  // The script has arrived and waits staged; the writable copy still holds one version: the old one.
  EXPECT_FALSE(Exists("data/Lua/game.lua"));
  EXPECT_FALSE(Exists("data/config.json"));
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  EXPECT_EQ(Read("data/Lua/game.lua"), "v2");
  EXPECT_EQ(Read("data/config.json"), config.content);
  EXPECT_EQ(versionAtFinish, "1.0.1");
  // The journal must be gone once the moves are done, or the next start would carry it out again.
  EXPECT_FALSE(Exists("data/.hot_update/journal"));
}

// The files are in place but "version.txt" cannot be written: the update failed, the scripts hear so
// (and not "更新完成"), and the journal stays for the next start, which completes it.
TEST_F(UpdateIntegrityTest, AVersionFileThatCannotBeWrittenFailsTheUpdateAndKeepsTheJournal) {
  Package("1.0.0", {{"Lua/game.lua", "v1"}});
  const ListedFile script{"Lua/game.lua", "v2"};
  server.Serve(ListPath("1.0.1"), Gzip(ListText({script})));
  server.ServeHeld(FilePath("1.0.1", script), script.content, {1});
  Start("1.0.1");
  ASSERT_TRUE(StepUntil([&] { return Requests(FilePath("1.0.1", script)) == 1; }));
  // A folder in the way: the rename onto "version.txt" fails.
  std::filesystem::remove(Data("version.txt"));
  Put("data/version.txt/blocker", "x");
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return !texts.empty() && texts.back().starts_with("update failed: "); }));
  Frames(5);
  EXPECT_EQ(finished, 0);
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains("更新完成")));
  EXPECT_TRUE(Exists("data/.hot_update/journal"));

  std::filesystem::remove_all(Data("version.txt"));
  EXPECT_TRUE(UpdateStaging::CompleteInterrupted());
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  EXPECT_EQ(Read("data/Lua/game.lua"), "v2");
}

TEST_F(UpdateIntegrityTest, AJournalLeftByACrashIsCarriedOutAndWhatAnUnjournaledOneStagedIsDropped) {
  Package("1.0.0", {});
  Put("data/version.txt", "1.0.0");
  Put("data/Lua/game.lua", "v1");
  // Killed after the journal was written and one file moved: the rest moves, then version.txt.
  Put("data/.hot_update/staged/config.json", "v2 config");
  Put("data/config.json.keep", "untouched");
  // The first line gives the version and each further line a file to move. Lua/game.lua has no
  // staged copy, which must count as already moved and not as a failure.
  Put("data/.hot_update/journal", "version=1.0.1\nLua/game.lua\nconfig.json");
  Put("data/Lua/game.lua", "v2");  // moved before the crash
  // True means that a journal was found and carried out; the second call below returns false
  // because none is left.
  EXPECT_TRUE(UpdateStaging::CompleteInterrupted());
  EXPECT_EQ(Read("data/config.json"), "v2 config");
  EXPECT_EQ(Read("data/Lua/game.lua"), "v2");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  EXPECT_FALSE(Exists("data/.hot_update"));
  EXPECT_FALSE(UpdateStaging::CompleteInterrupted());

  // Killed before its journal: the staged files are never moved, and the next update drops them.
  Put("data/.hot_update/staged/Lua/game.lua", "v3 from an unfinished update");
  Put("data/.hot_update/partial/0123", "half a file");
  EXPECT_FALSE(UpdateStaging::CompleteInterrupted());
  EXPECT_EQ(Read("data/Lua/game.lua"), "v2");
  // With the base version equal to the package's, the next update keeps the local state instead of
  // resetting it.
  Put("data/transfered_version.txt", "1.0.0");
  Publish("1.0.2", {{"other.txt", "o"}});
  ASSERT_TRUE(UpdateTo("1.0.2"));
  // The staged v3 was in no journal, so a later successful update must not bring it in.
  EXPECT_EQ(Read("data/Lua/game.lua"), "v2");
  EXPECT_FALSE(Exists("data/.hot_update"));
}

TEST_F(UpdateIntegrityTest, AJournalNamingAPathOutsideTheWritableCopyMovesNothingThere) {
  Put("data/.hot_update/staged/x", "x");
  // The empty version means that no version.txt may be written, and neither name lies below the
  // writable root.
  Put("data/.hot_update/journal", "version=\n../escaped.txt\n/etc/x");
  // The result is still true: the journal was handled, although none of its entries could be
  // moved.
  EXPECT_TRUE(UpdateStaging::CompleteInterrupted());
  EXPECT_FALSE(Exists("escaped.txt"));
  EXPECT_FALSE(Exists("data/version.txt"));
}

TEST_F(UpdateIntegrityTest, TheStagingFolderCannotBeNamedByAList) {
  // Upper case is refused too, since on a file system that ignores case it would name the same
  // folder.
  for (const char* name : {".hot_update/journal", ".hot_update", ".HOT_UPDATE/staged/a"}) {
    EXPECT_NE(HotUpdate::ListedPath::Problem(name), "") << name;
  }
  // The name is reserved only at the top level, where the staging folder lives.
  EXPECT_EQ(HotUpdate::ListedPath::Problem("x/.hot_update/a"), "");
}

TEST_F(UpdateIntegrityTest, VersionFilesAreReplacedByARenameNeverTruncatedInPlace) {
  Put("data/version.txt", "1.0.0");
  // A second name for the old file: an in-place rewrite would change what it reads too.
  ASSERT_EQ(::link(Data("version.txt").c_str(), Data("old-version.txt").c_str()), 0);
  // A rename gives the name a new file and leaves the old one to the second link, which therefore
  // still reads 1.0.0.
  GameVersion::SetLocalVersion("1.0.1");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  EXPECT_EQ(Read("data/old-version.txt"), "1.0.0");
  // The replacement must not leave its temporary file behind either.
  for (const auto& entry : std::filesystem::directory_iterator(Data(""))) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

TEST(DurableFileNames, AStaleTemporaryNameIsOneOfAProcessThatIsGone) {
  // The name carries the number of the process that made it, and this one is still running.
  EXPECT_FALSE(GF::Utils::IsStaleTemporaryName(GF::Utils::TemporaryNameOf("x/version.txt")));  // this process
  // This number is above the process numbers Linux hands out, so no live process can own it.
  EXPECT_TRUE(GF::Utils::IsStaleTemporaryName("version.txt.tmp-999999999"));
  // "12ab" is not a number, so the name does not count as a temporary one and must be left alone.
  EXPECT_FALSE(GF::Utils::IsStaleTemporaryName("version.txt.tmp-12ab"));
  EXPECT_FALSE(GF::Utils::IsStaleTemporaryName("version.txt"));
}

}  // namespace
