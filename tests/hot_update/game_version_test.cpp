// The update check and the update flow against a real HTTP server on loopback, with a manual clock.

#include "hot_update/game_version.h"

#include "files/errors.h"
#include "hot_update/version.h"
#include "shell/startup_seams.h"
#include "update_flow_fixture.h"

namespace {

using HotUpdate::GameVersion;
using HotUpdate::VersionUtil;
using ::testing::Contains;
using ::testing::Field;
using ::testing::ElementsAre;
using ::testing::Not;

// Exercises the update check, a JSON post whose outcome reaches a callback, and the update flow
// from the package's version to a published one. A flow test lays out a package and writable
// files, publishes a target list, runs the update and then reads back files, version texts and the
// messages shown to the player. Two version files carry the state between runs:
// transfered_version.txt holds the package version the writable data belongs to, version.txt the
// version reached. The tests watch above all when these are written, since version.txt must not
// name a version whose files are not yet there.
struct CheckResult {
  bool called = false;
  std::string error;
  std::string body;
};

TEST_F(GameVersionTest, TheCheckPostsJsonAndPassesErrorTextAndBody) {
  server.Serve("/check", R"({"update": 2})");
  server.Serve("/broken", "maintenance", 500, "Internal Server Error");
  scenix::LogCapture log;
  CheckResult ok, empty, broken, refused;
  // The callback writes into the caller's result by reference, so all four results must outlive
  // their requests; the wait below sees to that.
  auto into = [](CheckResult& r) {
    return [&r](std::string e, std::string body) { r = {true, std::move(e), std::move(body)}; };
  };
  GameVersion::CheckUpdate(server.Url("/check"), R"({"v": "1.0.0"})", into(ok));
  GameVersion::CheckUpdate(server.Url("/check"), "", into(empty));
  GameVersion::CheckUpdate(server.Url("/broken"), "{}", into(broken));
  // Nothing is expected to listen on port 1, which gives a failure without any HTTP status.
  GameVersion::CheckUpdate("http://127.0.0.1:1/check", "{}", into(refused));
  ASSERT_TRUE(StepUntil([&] { return ok.called && empty.called && broken.called && refused.called; }));

  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.body, R"({"update": 2})");
  std::vector<TestHttpRequest> requests = server.Requests();
  ASSERT_GE(requests.size(), 2u);
  for (const TestHttpRequest& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json;charset=utf-8");
  }
  EXPECT_THAT(requests, Contains(Field(&TestHttpRequest::body, R"({"v": "1.0.0"})")));
  EXPECT_THAT(requests, Contains(Field(&TestHttpRequest::body, "")));

  // With a status, the text is the status line followed by the code, and the body is still handed
  // over.
  EXPECT_EQ(broken.error, "HTTP/1.1 500 Internal Server Error. http error: 500");
  EXPECT_EQ(broken.body, "maintenance");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "POST ERROR code: 500, err: HTTP/1.1 500 Internal Server Error, header: {"));
  EXPECT_FALSE(refused.error.empty());
  EXPECT_EQ(refused.error.find("http error"), std::string::npos);  // no status: the error text alone
  EXPECT_TRUE(log.Contains("header: null, url: http://127.0.0.1:1/check"));
}

TEST_F(GameVersionTest, APackageChangeDiscardsTheDownloadsBeforeTheUpdateStarts) {
  Package("1.0.1", {{"a.txt", "a"}});
  // The writable data belongs to 1.0.0 while the package is 1.0.1; this mismatch is what triggers
  // the discard, whatever version.txt says.
  Put("data/transfered_version.txt", "1.0.0");
  Put("data/version.txt", "1.0.3");
  Put("data/Bundles/old.bundle", "downloaded for 1.0.0");
  Put("data/PreHotUpdate/x", "fetched ahead");
  Put("data/kept.txt", "not a download folder");
  Publish("1.0.1", {{"a.txt", "a"}});

  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_FALSE(Exists("data/Bundles"));
  // Only the two download folders are removed; other writable files stay, as the next check shows.
  EXPECT_FALSE(Exists("data/PreHotUpdate"));
  EXPECT_TRUE(Exists("data/kept.txt"));
  EXPECT_EQ(Read("data/transfered_version.txt"), "1.0.1");
  EXPECT_EQ(VersionUtil::LocalVersion->String, "1.0.1");  // read after the reset
  EXPECT_EQ(VersionUtil::InAppVersion->String, "1.0.1");
  EXPECT_EQ(VersionUtil::RemoteVersion->String, "1.0.1");
}

TEST_F(GameVersionTest, AnIdenticalRemoteListGoesStraightToTheFinish) {
  Package("1.0.0", {{"a.txt", "a"}, {"b.txt", "b"}});
  Publish("1.0.1", {{"a.txt", "a"}, {"b.txt", "b"}});
  ASSERT_TRUE(UpdateTo("1.0.1"));
  // With both lists equal the text that announces the start of downloading never appears, even
  // though the version number changes.
  EXPECT_THAT(texts, Not(Contains("开始更新")));
  EXPECT_EQ(texts.front(), "检测1.0.1版本文件：");
  EXPECT_EQ(texts.back(), "更新完成");
  EXPECT_EQ(versionAtFinish, "1.0.1");  // written before the scripts hear of the finish
  // An update moves version.txt only; the package itself is still 1.0.0.
  EXPECT_EQ(Read("data/transfered_version.txt"), "1.0.0");
  EXPECT_EQ(finished, 1);
}

TEST_F(GameVersionTest, DifferingFilesAreDownloadedAndVersionTxtIsWrittenLast) {
  Package("1.0.0", {{"Lua/a.lua", "return 1"}, {"b.txt", "b"}});
  // The package's b.txt already matches the target, so comparing lists alone would find nothing to
  // do. The writable copy differs and must be fetched anew.
  Put("data/b.txt", "stale writable copy");
  const std::vector<ListedFile> target{{"Lua/a.lua", "return 2"}, {"b.txt", "b"}, {"c/new.txt", "new"}};
  Publish("1.0.1", target);
  std::vector<std::string> versionsDuringDownload;
  // Reads version.txt at every progress report, so a version written too early is caught in the
  // middle of the download.
  GF::Seams().setLoadingPercent = [&](float, long, long) { versionsDuringDownload.push_back(Read("data/version.txt")); };

  ASSERT_TRUE(UpdateTo("1.0.1"));
  GF::Seams().setLoadingPercent = nullptr;
  EXPECT_EQ(Read("data/Lua/a.lua"), "return 2");
  EXPECT_EQ(Read("data/b.txt"), "b");
  EXPECT_EQ(Read("data/c/new.txt"), "new");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  ASSERT_FALSE(versionsDuringDownload.empty());
  for (const std::string& v : versionsDuringDownload) EXPECT_EQ(v, "1.0.0");
  auto started = std::find(texts.begin(), texts.end(), "开始更新");
  ASSERT_NE(started, texts.end());
  EXPECT_EQ(texts.back(), "更新完成");
}

TEST_F(GameVersionTest, AListNamingAPathOutsideStopsTheUpdateWithNothingWritten) {
  Package("1.0.0", {});
  // The list is gzipped text with one "name=md5=size" line per file. The harmless ok.txt beside
  // the bad name shows whether the whole list is refused or just the one line.
  server.Serve(ListPath("1.0.1"), Gzip("../escape.txt=" + Md5("x") + "=1\nok.txt=" + Md5("ok") + "=2"));
  server.Serve(FilePath("1.0.1", {"ok.txt", "ok"}), "ok");
  scenix::LogCapture log;
  GameVersion::Update("1.0.1", base, [this](std::string text) { texts.push_back(std::move(text)); });
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Hot update to 1.0.1 stopped"); }));
  // Ten seconds of game time, so that a late download or retry would still be noticed.
  Frames(100, 0.1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Read("data/version.txt"), "1.0.0");
  EXPECT_FALSE(Exists("escape.txt"));
  EXPECT_FALSE(Exists("data/ok.txt"));
  EXPECT_EQ(server.RequestCount(FilePath("1.0.1", {"ok.txt", "ok"})), 0);
}

TEST_F(GameVersionTest, AnUnparsableTargetRaisesBeforeAnythingStarts) {
  Package("1.0.0", {});
  // Two numbers are not enough for a version. The error is thrown to the caller from Update
  // itself, not reported later by a routine.
  EXPECT_THROW(GameVersion::Update("1.0", base, nullptr), GF::IndexError);
  Frames(5);
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(GameVersionTest, TheVersionFilesFollowThePackageOnRequest) {
  // The line break after the version must not reach the version files, which are compared with
  // plain "1.0.1" below.
  Package("1.0.1\n", {});
  Put("data/Bundles/b", "downloaded");
  GameVersion::CheckDelOldRes();  // no base-version file yet: both files set, downloads kept
  EXPECT_EQ(Read("data/transfered_version.txt"), "1.0.1");
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  EXPECT_TRUE(Exists("data/Bundles/b"));

  // Stands for an update already made on this package, which a repeated check must not undo.
  GameVersion::SetLocalVersion("1.0.5");
  GameVersion::CheckDelOldRes();  // same package: nothing changes
  EXPECT_EQ(Read("data/version.txt"), "1.0.5");
  // Takes the version back to the package's and leaves the downloads; removing those is the
  // separate call after it.
  GameVersion::CleanHotUpdateStatus();
  EXPECT_EQ(Read("data/version.txt"), "1.0.1");
  EXPECT_TRUE(Exists("data/Bundles/b"));
  GameVersion::CleanHotUpdateRes();
  EXPECT_FALSE(Exists("data/Bundles"));
}

TEST_F(GameVersionTest, TheVersionFileHoldsOnlyMainSubFix) {
  GameVersion::SetLocalVersion(" 1..9\n");
  EXPECT_EQ(Read("data/version.txt"), "1.0.9");
  for (const char* text : {"1.0.9.x/../../y", "1.2", "../1.2.3"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(GameVersion::SetLocalVersion(text), GF::Error);
    // The text is parsed before the file is opened for writing, so a refused version leaves the
    // earlier one in place.
    EXPECT_EQ(Read("data/version.txt"), "1.0.9");
  }
}

}  // namespace
