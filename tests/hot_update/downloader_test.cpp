// The downloader against a real HTTP server on loopback (the test's own, so it decides when bytes
// arrive). Game time and the whole-second Unix clock are manual; only the network is waited for.

#include "hot_update/downloader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "files/file_utils.h"
#include "hot_update/update_staging.h"
#include "hot_update_fixture.h"
#include "platform/scenix/web_request_test_server.h"
#include "shell/co_util.h"
#include "shell/startup_seams.h"

namespace {

using HotUpdate::Downloader;
using HotUpdate::FileVersion;
using scenix::LogLevel;

// Runs batches frame by frame through the routine manager while the server holds, cuts, redirects
// or falsifies its answers. A test makes a version-list entry, registers an answer under that
// entry's path, starts the batch with Run and steps frames until a log line, a counter or the
// shared `ended` flag marks the point it wants to look at. Much of a batch's inner state shows
// only in its log, so the tests match exact messages, this one marking a started transfer. Faults
// are usually set up for the first request alone, so that the retry can succeed and end the batch.
constexpr const char* kStarted = "开始动态下载: [";

class DownloaderTest : public HotUpdateTest {
 protected:
  // Address and listed digest both come from `content`, but nothing is registered with the server.
  // A test can therefore serve something else under the same address and make the listed MD5 or
  // size disagree with what arrives.
  FileVersion Entry(const std::string& name, const std::string& content) {
    FileVersion file;
    file.Name = name;
    file.Url = server.Url("/files/" + name + "." + GF::Utils::FileUtils::md5(content));
    file.MD5 = GF::Utils::FileUtils::md5(content);
    file.Size = static_cast<std::int64_t>(content.size());
    return file;
  }
  // Serves `content` for the entry's address and returns the entry.
  FileVersion Published(const std::string& name, const std::string& content) {
    FileVersion file = Entry(name, content);
    server.Serve(PathOf(file), content);
    return file;
  }
  // Turns an address back into the path the server's handlers are registered under. It needs an
  // address made by Entry: without "/files/" in it, substr would throw.
  static std::string PathOf(const FileVersion& file) { return file.Url.substr(file.Url.find("/files/")); }

  // Starts the batch on the routine manager; `ended` turns true when its routine has ended.
  void Run(const std::shared_ptr<Downloader>& downloader, bool isDaemon = false) {
    // A local shared pointer, so the routine gets its own share of the flag and does not reach it
    // through the fixture.
    auto ended = this->ended;
    // The lambda captures nothing on purpose. A coroutine copies its parameters into its frame,
    // but captures stay in the lambda object, which is gone once Run returns while the routine
    // still has frames to go.
    auto body = [](std::shared_ptr<Downloader> d, bool daemon, std::shared_ptr<bool> done) -> scenix::Routine {
      auto batch = d->Start(daemon);
      while (batch.MoveNext()) co_yield batch.Current();
      *done = true;
    };
    GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(body(downloader, isDaemon, ended)));
  }
  // Counts log entries, not occurrences: an entry holding the text twice still counts once.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const scenix::LogEntry& e) {
      return e.text.find(text) != std::string::npos;
    }));
  }

  TestHttpServer server;
  scenix::LogCapture log;
  std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};

TEST_F(DownloaderTest, AtMostFiveInFlightAndOneStartPerFrame) {
  std::vector<FileVersion> files;
  for (int i = 0; i < 12; ++i) {
    std::string content = "file " + std::to_string(i) + std::string(1000 + i, 'x');
    FileVersion file = Entry("dir/f" + std::to_string(i) + ".txt", content);
    // The held first byte keeps every started transfer in flight, so the limit of five is reached
    // and stays reached until the test releases a body.
    server.ServeHeld(PathOf(file), content, {0});  // waits at its first byte until the test lets one go
    files.push_back(file);
  }
  int progressCalls = 0;
  auto downloader = std::make_shared<Downloader>(
      5, files, [&](Downloader&) { ++progressCalls; }, "");
  std::vector<std::string> arrived;
  downloader->OnFileDownloaded([&](std::string name) { arrived.push_back(name); });
  Run(downloader);
  int startedBefore = Count(kStarted);  // the first start runs inside the start call
  EXPECT_EQ(startedBefore, 1);
  // Thirty frames are far more than five starts need at one per frame, so a sixth start would have
  // time to show up.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    int started = Count(kStarted);
    EXPECT_LE(started - startedBefore, 1) << "frame " << frame;
    startedBefore = started;
    EXPECT_LE(downloader->Downloading(), 5);
  }
  EXPECT_EQ(Count(kStarted), 5);
  // The log tells what the downloader started; this waits until the server has really accepted all
  // five connections, so the release below meets a full house.
  ASSERT_TRUE(StepUntil([&] { return server.ActiveConnections() == 5; }));
  Frames(10);
  EXPECT_EQ(Count(kStarted), 5);

  // One body goes on: the sixth file starts in the first frame after that transfer has ended, no later
  // than the frame that settles its file. Not before: the server never sees six at once (checked below).
  server.Release();
  int frameEnded = -1, frameSixth = -1, frame = 0;
  ASSERT_TRUE(StepUntil([&] {
    // Looked at before the completion line in the same pass, so a sixth start in the very frame
    // that settles the first file still gets its frame number. -1 means not seen yet.
    if (Count(kStarted) == 6 && frameSixth < 0) frameSixth = frame;
    if (Count("] 完成，True") == 1) frameEnded = frame;
    ++frame;
    return frameEnded >= 0;
  }));
  ASSERT_GE(frameSixth, 0);
  EXPECT_LE(frameSixth, frameEnded);

  // One body of the twelve was released above, which leaves eleven, counting those whose requests
  // have yet to be made.
  server.Release(11);
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  // The server's own high-water mark covers the whole run, including moments between frames that
  // the check of Downloading() cannot see.
  EXPECT_LE(server.MaxActiveConnections(), 5);
  EXPECT_EQ(downloader->FinishedCount, 12);
  EXPECT_EQ(downloader->TotalCount, 12);
  EXPECT_EQ(downloader->FinishedSize, downloader->TotalSize);
  // More calls than files: progress is reported during transfers too, not just once as each file
  // completes.
  EXPECT_GT(progressCalls, 12);
  EXPECT_EQ(arrived.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Read("data/dir/f" + std::to_string(i) + ".txt"),
              "file " + std::to_string(i) + std::string(1000 + i, 'x'));
  }
  EXPECT_FALSE(Exists("data/dir/f0.txt.download"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DownloaderTest, WrongBytesAreRetriedOneSecondLaterUntilTheServerIsFixed) {
  const std::string good = "the right content";
  FileVersion file = Entry("b.txt", good);
  // Both texts are 17 bytes long, so the size matches the list and only the digest can tell them
  // apart.
  server.Serve(PathOf(file), "the WRONG content");
  Put("data/b.txt", "old");
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);

  ASSERT_TRUE(StepUntil([&] { return Count("UpdateRes not complete! remaining: 1") == 1; }));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "md5 not match"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "] 完成，False"));
  // The failure names its reason.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRes failed: b.txt err: md5 not match (listed " + file.MD5));
  // The old file is still whole after the failed attempt: received bytes do not touch the target
  // before their digest has been checked.
  EXPECT_EQ(Read("data/b.txt"), "old");
  // A failed file's bytes are taken back out of the finished size, while the total keeps them.
  EXPECT_EQ(downloader->FinishedSize, 0);
  EXPECT_EQ(downloader->TotalSize, file.Size);

  server.Serve(PathOf(file), good);  // the server is fixed
  // Frames last 0.02 s here, so 45 of them make 0.9 s and stay just below the one-second wait
  // before the next pass.
  Frames(45);                        // 0.9 s of game time: no second attempt yet
  EXPECT_EQ(server.RequestCount(PathOf(file)), 1);
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(server.RequestCount(PathOf(file)), 2);
  EXPECT_EQ(Read("data/b.txt"), good);
  // The second pass counts the failed file only, and its size once more.
  EXPECT_EQ(downloader->TotalCount, 1);
  EXPECT_EQ(downloader->FinishedCount, 1);
  // The total is added to, not reset: 17 bytes from the first pass and 17 from the second make 34.
  EXPECT_EQ(downloader->TotalSize, 2 * file.Size);
}

TEST_F(DownloaderTest, AStallTimesOutAtElevenWholeSecondsAndIsRetried) {
  const std::string content(1000, 's');
  FileVersion file = Entry("stall.bin", content);
  // Atomic because the server may call the handler on a thread other than the test's.
  std::atomic<int> requests = 0;
  server.Handle(PathOf(file), [&](const TestHttpRequest&) {
    TestHttpResponse response;
    response.body = content;
    if (++requests == 1) response.pauses = {100};  // the first answer stops after 100 bytes
    return response;
  });
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);
  // The 100 bytes must be counted before the clock moves. Otherwise their arrival would be seen as
  // growth at a later second and the stall would be measured from there.
  ASSERT_TRUE(StepUntil([&] { return downloader->FinishedSize == 100; }));

  // Each second gets a frame of its own, so the downloader checks at every value from 1 to 10. Ten
  // seconds without growth are still allowed; the eleventh, below, is not.
  for (int second = 1; second <= 10; ++second) {
    unixClock->Advance(1);
    Frames(1);
  }
  EXPECT_FALSE(log.Contains("err: timeout"));
  unixClock->Advance(1);
  Frames(1);
  // A timeout is logged twice: by the request with its address, and by the batch with the file's
  // name.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRes failed: " + file.Url + " err: timeout"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRes failed: stall.bin err: "));
  // The 100 bytes that did arrive no longer count once the attempt has failed.
  EXPECT_EQ(downloader->FinishedSize, 0);
  EXPECT_FALSE(Exists("data/stall.bin"));

  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  // The second request is answered without a pause, so exactly one retry is enough.
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(Read("data/stall.bin"), content);
  server.Release();  // the first connection may go now
}

TEST_F(DownloaderTest, ATransferThatKeepsGrowingDoesNotTimeOut) {
  const std::string content(1000, 'g');
  FileVersion file = Entry("grow.bin", content);
  server.ServeHeld(PathOf(file), content, {200, 400, 600, 800});
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);
  for (std::int64_t received : {200, 400, 600, 800}) {
    // Waiting for the exact count makes the downloader notice the growth before the next six
    // seconds pass, which restarts the stall measurement each time.
    ASSERT_TRUE(StepUntil([&] { return downloader->FinishedSize == received; }));
    for (int second = 0; second < 6; ++second) {  // 24 seconds in all, never 11 without growth
      unixClock->Advance(1);
      Frames(1);
    }
    server.Release();
  }
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_FALSE(log.Contains("timeout"));
  EXPECT_EQ(Read("data/grow.bin"), content);
}

// Under --step with --unlimited many game seconds pass per real one: a transfer still arriving must
// not time out on the game clock (nor on the time stamps that move with it).
TEST_F(DownloaderTest, TheStallTestCountsRealTimeNotGameTime) {
  // An empty clock takes the fixture's manual one out, so the stall test runs on real time for
  // this test.
  HotUpdate::DownloadTask::SetClock({});
  const std::string content(1000, 'w');
  FileVersion file = Entry("wall.bin", content);
  server.ServeHeld(PathOf(file), content, {100});
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);
  ASSERT_TRUE(StepUntil([&] { return downloader->FinishedSize == 100; }));
  // One hundred frames of 30 s each go by in a moment of real time. Measured in game time, this
  // would be far past the eleven-second limit.
  Frames(100, 30.0);  // 3000 s of game time
  EXPECT_FALSE(log.Contains("timeout"));
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(Read("data/wall.bin"), content);
}

TEST_F(DownloaderTest, NamesThatLeaveTheWritableRootAreNeverFetchedNorRetried) {
  // Every entry is really served, so a missing request can only mean that the downloader refused
  // the name. The four bad ones climb out with "..", start at the root, climb with backslashes,
  // and name a drive.
  std::vector<FileVersion> files = {Published("../evil.txt", "evil"), Published("/abs.txt", "abs"),
                                    Published("a\\..\\b.txt", "b"), Published("C:/c.txt", "c"),
                                    Published("ok/fine.txt", "fine")};
  auto downloader = std::make_shared<Downloader>(5, files, nullptr, "");
  Run(downloader);
  // The batch ends although four files are missing: rejected names do not keep it alive the way
  // failed transfers do.
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Read("data/ok/fine.txt"), "fine");
  EXPECT_FALSE(Exists("evil.txt"));
  EXPECT_EQ(Count("Rejected file name from the version list"), 4);
  // A warning here, since nothing is left that another pass could mend.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UpdateRes not complete! remaining: 4"));
  // A hundred frames are two seconds of game time, twice the wait before a retry, so a second pass
  // would have shown itself.
  Frames(100);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DownloaderTest, AnInterruptedTransferLeavesTheOldFileAndALeftoverIsReplaced) {
  const std::string content(4000, 'n');
  FileVersion file = Entry("cfg/data.bin", content);
  std::atomic<int> requests = 0;
  server.Handle(PathOf(file), [&](const TestHttpRequest&) {
    TestHttpResponse response;
    response.body = content;
    // Only the first answer breaks off, at 1500 of 4000 bytes; the retry gets the whole body.
    if (++requests == 1) response.closeAfter = 1500;
    return response;
  });
  Put("data/cfg/data.bin", "the old file");
  const std::string receiving = HotUpdate::UpdateStaging::ReceivingPath("", file.Name, file.MD5);
  // The leftover is longer than the new content, 9000 bytes against 4000, so writing over it
  // without cutting it would leave a tail of 'L'. ScratchDir takes paths relative to its root,
  // hence the conversion.
  dir.Write(std::filesystem::path(receiving).lexically_relative(dir.path()).string(), std::string(9000, 'L'));
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);

  ASSERT_TRUE(StepUntil([&] { return Count("UpdateRes not complete!") == 1; }));
  EXPECT_EQ(Read("data/cfg/data.bin"), "the old file");
  // The handler gives no ETag, so there is nothing to make a later range request conditional on,
  // and the partial file is dropped rather than kept for resuming.
  EXPECT_FALSE(std::filesystem::exists(receiving));
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(Read("data/cfg/data.bin"), content);
  EXPECT_FALSE(std::filesystem::exists(receiving));
}

// An 8 MiB file whose first answer breaks off at half. The server speaks ranges as its kind chooses;
// the bytes it sends are counted.
TEST_F(DownloaderTest, ABrokenTransferResumesWhereItStoppedUnlessTheServerSaysOtherwise) {
  const std::size_t size = 8u << 20;
  const std::size_t half = size / 2;
  std::string content(size, '\0');
  for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 7919) >> 5);
  struct Case {
    const char* what;
    bool honoursRanges;     // answers Range with 206 when If-Range matches its ETag
    bool changesItsETag;    // the second answer has another ETag (so If-Range fails: 200)
    bool sendsWrongBytes;   // a 206 whose bytes are not the file's
    std::size_t served;     // body bytes in all
    int requests;
  };
  // Each case gets its own file name, and so its own address, handler, target and receiving path;
  // nothing carries over from the case before.
  int caseNumber = 0;
  // With half at 4 MiB the expected bytes are 4 + 4 = 8 MiB for a resume, 4 + 8 = 12 MiB when the
  // second answer is the whole file, and 4 + 4 + 8 = 16 MiB when the resumed half is wrong and the
  // third answer must be whole.
  for (const Case& c : {Case{"resumes", true, false, false, size, 2},
                        Case{"ignores ranges", false, false, false, half + size, 2},
                        Case{"changed validator", true, true, false, half + size, 2},
                        Case{"wrong bytes in the range", true, false, true, half + (size - half) + size, 3}}) {
    SCOPED_TRACE(c.what);
    const FileVersion file = Entry("big/case" + std::to_string(++caseNumber) + ".bin", content);
    std::atomic<std::size_t> served = 0;
    std::vector<TestHttpRequest> asked;
    std::mutex askedMutex;
    server.Handle(PathOf(file), [&, c](const TestHttpRequest& request) {
      // The request is recorded and numbered under one lock, so the number matches its place in
      // `asked` even when the handler runs on another thread.
      const int number = [&] {
        std::lock_guard lock(askedMutex);
        asked.push_back(request);
        return static_cast<int>(asked.size());
      }();
      const std::string etag = c.changesItsETag && number > 1 ? "\"v2\"" : "\"v1\"";
      TestHttpResponse response;
      response.headers = {{"ETag", etag}};
      const auto range = request.headers.find("Range");
      const auto ifRange = request.headers.find("If-Range");
      // The partial answer needs both headers and a matching validator; anything else falls
      // through to the whole body, as HTTP asks of a server whose If-Range fails.
      if (c.honoursRanges && range != request.headers.end() && ifRange != request.headers.end() &&
          ifRange->second == etag) {
        // Skips the six characters of "bytes="; stoul then stops at the dash, so "bytes=4194304-"
        // gives 4194304.
        const std::size_t from = std::stoul(range->second.substr(6));
        response.status = 206;
        response.reason = "Partial Content";
        response.headers.push_back(
            {"Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(size - 1) + "/" + std::to_string(size)});
        response.body = content.substr(from);
        // Flipping one bit keeps the length right, so the damage can be found only by the digest
        // over both halves together.
        if (c.sendsWrongBytes) response.body[0] ^= 1;
      } else {
        response.body = content;
      }
      if (number == 1) response.closeAfter = half;
      // Adds what is really sent: the cut-off point for the first answer, the full body size for
      // later ones.
      served += response.closeAfter.value_or(response.body.size());
      return response;
    });
    auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
    *ended = false;
    Run(downloader);
    ASSERT_TRUE(StepUntil([&] { return *ended; }, 60));
    EXPECT_EQ(Read("data/" + file.Name), content);
    EXPECT_EQ(served.load(), c.served);
    // Held through the checks below because `asked` is shared with the handler.
    std::lock_guard lock(askedMutex);
    ASSERT_EQ(static_cast<int>(asked.size()), c.requests);
    // The second request asks for the rest in all four cases: the downloader cannot know
    // beforehand whether the server will honour it, and must cope with a 200 as well as a 206.
    EXPECT_EQ(asked[1].headers["Range"], "bytes=" + std::to_string(half) + "-");
    EXPECT_EQ(asked[1].headers["If-Range"], "\"v1\"");
    EXPECT_FALSE(std::filesystem::exists(HotUpdate::UpdateStaging::ReceivingPath("", file.Name, file.MD5)));
  }
}

TEST_F(DownloaderTest, HttpErrorsFailTheFileWithTheRequestsText) {
  FileVersion file = Entry("gone.txt", "x");
  server.Serve(PathOf(file), "not here", 404, "Not Found");
  // The last argument is a folder below the writable root: the file ends up in data/PreHotUpdate,
  // though its listed name and address do not mention it.
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "PreHotUpdate");
  Run(downloader);
  ASSERT_TRUE(StepUntil([&] { return Count("UpdateRes not complete!") == 1; }));
  // A status error carries the HTTP status line as its reason, and the error page's body never
  // becomes the file.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRes failed: " + file.Url + " err: HTTP/1.1 404 Not Found"));
  EXPECT_FALSE(Exists("data/PreHotUpdate/gone.txt"));
  server.Serve(PathOf(file), "x");
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(Read("data/PreHotUpdate/gone.txt"), "x");
}

TEST_F(DownloaderTest, ADaemonBatchKeepsRunningAndPicksUpAddedFiles) {
  auto downloader = std::make_shared<Downloader>(2, "");
  downloader->AddTask(Published("first.txt", "1"));
  Run(downloader, true);
  ASSERT_TRUE(StepUntil([&] { return Exists("data/first.txt"); }));
  // At 0.02 s a frame this is four seconds with nothing to do, long enough for an ordinary batch
  // to have ended.
  Frames(200);
  EXPECT_FALSE(*ended);

  downloader->AddTask(Published("second.txt", "2"));
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] {
    ++frames;
    return Exists("data/second.txt");
  }));
  // At 0.02 s a frame the limit of 1.5 s is 75 frames.
  EXPECT_LE(frames * 0.02, 1.5);  // within about a second of game time (plus the network's few frames)
  EXPECT_FALSE(*ended);
}

TEST_F(DownloaderTest, AddTaskSortsByPriorityWhenOneIsGiven) {
  Downloader downloader(5, "");
  auto entry = [](const char* name, int priority, std::int64_t size) {
    FileVersion file;
    file.Name = name;
    file.Priority = priority;
    file.Size = size;
    return file;
  };
  // Added out of order, 3, 0, 1, and never run: the list must be sorted as soon as the tasks are
  // in, lowest number first.
  downloader.AddTask(entry("three", 3, 10));
  downloader.AddTask(entry("zero", 0, 20));
  downloader.AddTask(entry("one", 1, 30));
  ASSERT_EQ(downloader.Files.size(), 3u);
  EXPECT_EQ(downloader.Files[0].Name, "zero");
  EXPECT_EQ(downloader.Files[1].Name, "one");
  EXPECT_EQ(downloader.Files[2].Name, "three");
  EXPECT_EQ(downloader.TotalCount, 3);
  EXPECT_EQ(downloader.TotalSize, 60);
}

TEST_F(DownloaderTest, ARedirectsOwnBodyIsNeitherInTheFileNorInItsDigest) {
  const std::string content(5000, 'r');
  FileVersion file = Entry("moved.bin", content);
  server.Serve("/elsewhere/moved.bin", content);
  server.Handle(PathOf(file), [](const TestHttpRequest&) {
    TestHttpResponse response;
    response.status = 302;
    response.reason = "Found";
    response.headers = {{"Location", "/elsewhere/moved.bin"}};
    // These 19 bytes would make the file 5019 bytes long and spoil its MD5 if they were counted
    // with the target's body.
    response.body = "this file has moved";
    return response;
  });
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);
  // Waits for the first outcome, good or bad. Waiting for the file alone would let a failed first
  // pass hide behind a good retry.
  ASSERT_TRUE(StepUntil([&] { return Count("] 完成，") == 1; }));
  // The completion line is logged at error level for a success too, so the level says nothing
  // about the outcome; the True does.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "] 完成，True"));
  EXPECT_FALSE(log.Contains("md5 not match"));
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(Read("data/moved.bin"), content);
  EXPECT_EQ(server.RequestCount("/elsewhere/moved.bin"), 1);
}

TEST_F(DownloaderTest, ProgressReachesTheLoadingPercentHook) {
  std::vector<std::tuple<float, long, long>> reports;
  // The hook is global and this lambda refers to a local vector, so it has to be cleared before
  // the test returns.
  GF::Seams().setLoadingPercent = [&](float p, long done, long total) { reports.emplace_back(p, done, total); };
  std::vector<std::pair<std::string, float>> fileProgress;
  auto downloader = std::make_shared<Downloader>(
      5, std::vector<FileVersion>{Published("a.txt", std::string(300, 'a')), Published("b.txt", std::string(100, 'b'))},
      &Downloader::ReportLoadingPercent, "");
  downloader->OnFileProgress([&](std::string name, float fraction) { fileProgress.emplace_back(name, fraction); });
  Run(downloader);
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  GF::Seams().setLoadingPercent = nullptr;

  ASSERT_FALSE(reports.empty());
  // The two files add up to 300 + 100 = 400 bytes, and the last report must stand at exactly that,
  // with a fraction of 1.
  EXPECT_EQ(reports.back(), std::make_tuple(1.0f, 400L, 400L));
  for (auto& [percent, done, total] : reports) {
    EXPECT_EQ(total, 400);
    EXPECT_FLOAT_EQ(percent, static_cast<float>(done) / 400.0f);
  }
  for (const char* name : {"a.txt", "b.txt"}) {
    EXPECT_THAT(fileProgress, ::testing::Contains(::testing::Key(std::string(name))));
  }
  for (auto& [name, fraction] : fileProgress) {
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LE(fraction, 1.0f);
  }
}

TEST_F(DownloaderTest, ABodyPastTheListedSizeIsCutAtOnceAndRetried) {
  const std::string content = "thirteen byte";
  FileVersion file = Entry("small.txt", content);
  std::atomic<int> requests = 0;
  server.Handle(PathOf(file), [&](const TestHttpRequest&) {
    TestHttpResponse response;
    // The first answer would go on far past the listed 13 bytes; it is held after 64 KiB.
    response.body = ++requests == 1 ? std::string(4 << 20, 'x') : content;
    // With the rest held back, the transfer cannot end by itself: the failure has to come from the
    // downloader counting past 13 bytes, not from a digest at the end.
    if (requests == 1) response.pauses = {64 << 10};
    return response;
  });
  auto downloader = std::make_shared<Downloader>(5, std::vector<FileVersion>{file}, nullptr, "");
  Run(downloader);
  ASSERT_TRUE(StepUntil([&] { return Count("UpdateRes not complete! remaining: 1") == 1; }));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UpdateRes failed: small.txt err: more bytes than the listed size of 13"));
  EXPECT_FALSE(Exists("data/small.txt"));
  EXPECT_FALSE(std::filesystem::exists(HotUpdate::UpdateStaging::ReceivingPath("", file.Name, file.MD5)));
  // Lets the first answer, still held by the server, go on so that its connection can finish.
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return *ended; }));
  EXPECT_EQ(Read("data/small.txt"), content);
}

TEST_F(DownloaderTest, AnErrorOfTheLoadingPercentHookIsLoggedAndTheBatchGoesOn) {
  GF::Seams().setLoadingPercent = [](float, long, long) { throw std::runtime_error("attempt to index a nil value"); };
  auto downloader = std::make_shared<Downloader>(
      5, std::vector<FileVersion>{Published("a.txt", std::string(300, 'a')), Published("b.txt", "b")},
      &Downloader::ReportLoadingPercent, "");
  Run(downloader);
  // The result is kept rather than asserted at once, because a failing ASSERT returns immediately
  // and would leave the throwing hook in place for later tests.
  const bool ended = StepUntil([&] { return *this->ended; });
  GF::Seams().setLoadingPercent = nullptr;
  ASSERT_TRUE(ended);
  EXPECT_EQ(Read("data/a.txt"), std::string(300, 'a'));
  EXPECT_EQ(Read("data/b.txt"), "b");
  // The hook's own text comes first, followed by a line naming where it was called, so an error in
  // a script can be traced.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "attempt to index a nil value\n  in GlobalLoadingPercent"));
}

}  // namespace
