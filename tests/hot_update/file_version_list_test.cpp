// The version list: parsing, the comparison with the writable and in-package copies, and the remote
// list fetched from a real server on loopback.

#include "hot_update/file_version_list.h"

#include <memory>

#include "files/errors.h"
#include "shell/co_util.h"
#include "update_server_fixture.h"

namespace {

using HotUpdate::FileVersion;
using HotUpdate::FileVersionList;
using ::testing::ElementsAre;
using ::testing::Field;

// Compares the name alone, so ElementsAre over these checks which files are listed and in what
// order, not their hashes or sizes.
auto Named(const std::string& name) { return Field(&FileVersion::Name, name); }

// Offers two ways to drive a routine: Yields steps it directly and counts, for work without
// network, while RunToEnd goes through the routine manager and frames, which a real request needs.
class FileVersionListTest : public UpdateServerTest {
 protected:
  // Steps a routine that needs no network to its end; answers how often it yielded.
  static int Yields(scenix::Routine routine) {
    // Counts the MoveNext calls that answer true; the last one, which ends the routine, is not
    // counted.
    int yields = 0;
    while (routine.MoveNext()) ++yields;
    return yields;
  }
  // Runs a routine on the routine manager, stepping frames until it ended.
  bool RunToEnd(scenix::Routine routine) {
    auto done = std::make_shared<bool>(false);
    // Wraps the routine so that its end can be seen from outside. It is moved in as a parameter,
    // since captures would not outlive this call.
    auto body = [](scenix::Routine inner, std::shared_ptr<bool> ended) -> scenix::Routine {
      SCENIX_YIELD_FROM(std::move(inner));
      *ended = true;
    };
    GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(body(std::move(routine), done)));
    // False means the routine did not end while stepping, so callers assert on the answer.
    return StepUntil([done] { return *done; });
  }
  std::vector<std::string> texts;
  // Appends to `texts`, which is not cleared between calls: a second Prepare in the same test adds
  // to the first one's texts.
  FileVersionList::ProgressText record = [this](std::string text) { texts.push_back(std::move(text)); };
};

TEST(FileVersionListParse, LinesFieldsAndTheirLogs) {
  scenix::LogCapture log;
  // Splitting at the line feeds gives two entries, a.txt and b/c.txt. The rest are blank, have too
  // few fields or lack a name.
  auto map = FileVersionList::Parse("http://h/1", "a.txt=abc=12\r\n\r\nb/c.txt=def=\n\nnot an entry\nx=y\n=z=w=v");
  ASSERT_EQ(map.size(), 2u);
  const FileVersion* a = map.Find("a.txt");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Size, 12);  // the "\r" of a "\r\n" line end is white space around the number
  // The address is the base, the name, a dot and the MD5, so new content gets a new address.
  EXPECT_EQ(a->Url, "http://h/1/a.txt.abc");
  EXPECT_EQ(a->Priority, 0);
  // The size field is there but empty, which counts as 0 and does not raise.
  EXPECT_EQ(map.Find("b/c.txt")->Size, 0);
  // "x=y" lacks the third field, and its log entry shows just the first one, "x".
  std::vector<std::string> invalid;
  for (const auto& entry : log.Entries()) {
    if (entry.text.starts_with("Invalid file info: ")) invalid.push_back(entry.text);
  }
  // A line holding only "\r" is invalid; empty lines and an empty first field are not reported.
  EXPECT_THAT(invalid, ElementsAre("Invalid file info: \r", "Invalid file info: not an entry", "Invalid file info: x"));
  EXPECT_TRUE(log.Contains("file Name: a.txt,Url:http://h/1/a.txt.abc,MD5:abc,Size:12"));
  EXPECT_TRUE(FileVersionList::Parse("http://h/1", "").empty());
}

TEST(FileVersionListParse, ADuplicateNameOrABadSizeRaises) {
  scenix::LogCapture log;
  // Both lines are well formed; the repeated name alone raises, so neither hash silently wins.
  EXPECT_THROW(FileVersionList::Parse("h", "a=1=1\na=2=2"), GF::ArgumentError);
  // Unlike an empty size, one that is not a number raises.
  EXPECT_THROW(FileVersionList::Parse("h", "a=1=ten"), GF::FormatError);
}

TEST_F(FileVersionListTest, TheComparisonDownloadsWhatDiffersFromTheWritableOrPackageCopy) {
  Package("1.0.0", {{"same.txt", "packaged"}, {"stale.txt", "v1"}, {"changed.txt", "old"}});
  // The packaged stale.txt matches the list, but the writable copy comes first and differs, so the
  // file must still be downloaded.
  Put("data/stale.txt", "stale writable copy");
  Put("data/current.txt", "fresh");
  const std::string packaged = Md5("packaged");
  Publish("1.0.1", {{"same.txt", "packaged"}, {"stale.txt", "v1"}, {"changed.txt", "new"}, {"current.txt", "fresh"},
                    {"added.txt", "brand new"}});
  // An upper-case hash never matches a local file.
  std::string upper = packaged;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // This list is written by hand because Publish takes file contents, which leaves no place for an
  // upper-case hash.
  server.Serve(ListPath("1.0.2"), Gzip("same.txt=" + upper + "=8"));

  FileVersionList list("1.0.1", "", false);
  ASSERT_TRUE(RunToEnd(list.Prepare(record)));
  // The order is that of the list. same.txt is left out because its packaged copy matches,
  // current.txt because its writable copy does.
  EXPECT_THAT(list.NeedDownloadFiles, ElementsAre(Named("stale.txt"), Named("changed.txt"), Named("added.txt")));
  EXPECT_THAT(list.AllDownloadFiles, ElementsAre(Named("stale.txt"), Named("changed.txt"), Named("added.txt")));
  // Index 2 is added.txt. The folder "/1" is the first part of version 1.0.1.
  EXPECT_EQ(list.NeedDownloadFiles[2].Url, base + "/1/added.txt." + Md5("brand new"));
  // Every segment of a name is percent-encoded in its address.
  EXPECT_EQ(FileVersionList::Parse("http://h/1", "a dir/b#1?.txt=" + packaged + "=1").Find("a dir/b#1?.txt")->Url,
            "http://h/1/a%20dir/b%231%3F.txt." + packaged);
  // The content is kept unzipped, as the text that was parsed.
  EXPECT_EQ(list.RemoteVersionListContent.substr(0, 9), "same.txt=");
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0], "初始化本地文件列表");
  EXPECT_TRUE(texts[1].starts_with("加载本地版本文件:same.txt="));
  EXPECT_EQ(texts[2], "加载远端版本地址:" + base + "/1");
  EXPECT_EQ(texts[3], "开始同步远端文件");
  EXPECT_EQ(texts[4], "远端地址：" + base + ListPath("1.0.1").substr(4));
  EXPECT_EQ(texts[5], "同步远程文件列表");
  EXPECT_EQ(texts[6], "生成下载列表");

  FileVersionList upperCase("1.0.2", "", false);
  ASSERT_TRUE(RunToEnd(upperCase.Prepare(record)));
  // The packaged bytes are the right ones, yet the file is wanted, because the hashes are compared
  // as text with their case.
  EXPECT_THAT(upperCase.NeedDownloadFiles, ElementsAre(Named("same.txt")));
}

TEST_F(FileVersionListTest, TheComparisonYieldsBeforeEveryFortiethEntry) {
  std::vector<ListedFile> files;
  // 81 is the smallest count that gives a third yield, with one before the entries at index 0, 40
  // and 80.
  for (int i = 0; i < 81; ++i) files.push_back({"f" + std::to_string(i), "x"});
  Publish("1.0.1", files);
  FileVersionList list("1.0.1", "", false);
  // Only the list is fetched here. Prepare would also run the comparison, whose yields are to be
  // counted separately below.
  ASSERT_TRUE(RunToEnd(list.SyncRemote(record)));
  EXPECT_EQ(Yields(list.GenDownloadList()), 3);
  EXPECT_EQ(list.NeedDownloadFiles.size(), 81u);
}

TEST_F(FileVersionListTest, ACurrentFileInTheDownloadFolderCountsOnlyAmongAllFiles) {
  Put("data/PreHotUpdate/a.txt", "ahead");
  Put("data/b.txt", "hot updated");
  Publish("1.0.1", {{"a.txt", "ahead"}, {"b.txt", "hot updated"}, {"c.txt", "missing"}});
  // Compares for the PreHotUpdate folder. a.txt is current there, so it is among all files but not
  // needed; b.txt is current in data/ itself and appears in neither; c.txt is missing and appears
  // in both.
  FileVersionList list("1.0.1", "PreHotUpdate", true);
  ASSERT_TRUE(RunToEnd(list.Prepare(record)));
  EXPECT_THAT(list.NeedDownloadFiles, ElementsAre(Named("c.txt")));
  EXPECT_THAT(list.AllDownloadFiles, ElementsAre(Named("a.txt"), Named("c.txt")));
}

TEST_F(FileVersionListTest, NamesLeavingTheWritableRootAreRejectedAndNeverRead) {
  Put("outside.txt", "secret");  // beside data/, the writable root
  // The listed hash is not that of the file outside, so without the rejection the name would turn
  // up among the files to download.
  server.Serve(ListPath("1.0.1"), Gzip("../outside.txt=" + Md5("other") + "=5\nok.txt=" + Md5("ok") + "=2"));
  scenix::LogCapture log;
  FileVersionList list("1.0.1", "", false);
  ASSERT_TRUE(RunToEnd(list.Prepare(record)));
  EXPECT_THAT(list.RejectedFiles, ElementsAre(Named("../outside.txt")));
  EXPECT_THAT(list.NeedDownloadFiles, ElementsAre(Named("ok.txt")));
  EXPECT_TRUE(log.Contains("Rejected file name from the version list: ../outside.txt"));
}

TEST_F(FileVersionListTest, TheRemoteListIsRetriedEverySecondUntilTheServerHasIt) {
  scenix::LogCapture log;
  // Shared with the routine, which goes on using the list across frames.
  auto list = std::make_shared<FileVersionList>("1.0.1", "", false);
  auto done = std::make_shared<bool>(false);
  auto body = [](std::shared_ptr<FileVersionList> l, FileVersionList::ProgressText cb,
                 std::shared_ptr<bool> ended) -> scenix::Routine {
    SCENIX_YIELD_FROM(l->SyncRemote(cb));
    *ended = true;
  };
  GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(body(list, record, done)));
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Get remote version list failed: " + base + ListPath("1.0.1").substr(4)); }));
  // Ten frames of 0.02 seconds are 0.2 seconds, short of the one-second wait.
  Frames(10, 0.02);  // within the second: no second request
  EXPECT_EQ(server.RequestCount(ListPath("1.0.1")), 1);
  Publish("1.0.1", {{"a.txt", "a"}});
  ASSERT_TRUE(StepUntil([&] { return *done; }));
  EXPECT_EQ(server.RequestCount(ListPath("1.0.1")), 2);
  EXPECT_EQ(list->RemoteVersionListContent, Line({"a.txt", "a"}));
  // The text is reported once per attempt: the failed one and the one that succeeded.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "开始同步远端文件"), 2);
}

}  // namespace
