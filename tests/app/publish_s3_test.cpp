// gfhost publish --out s3://: against a local S3-compatible store (s3rver, started here on a loopback
// port), two publishes in a row upload only what changed, a client updates from the store's HTTP address
// through the patch, and a publish that fails on the way leaves the latest pointer where it was.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/publish_options.h"
#include "common/random_bytes.h"
#include "hot_update/update_flow_fixture.h"
#include "scenix/web_request.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The node executable on PATH, "" when there is none.
std::string NodeOnPath() {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    const fs::path node = fs::path(folder) / "node";
    if (::access(node.c_str(), X_OK) == 0) return node.string();
  }
  return "";
}

class PublishS3Test : public GameVersionTest {
 protected:
  void SetUp() override {
    GameVersionTest::SetUp();
    const std::string node = NodeOnPath();
    if (node.empty()) GTEST_SKIP() << "Node.js is not installed: the S3 publishing tests need it for s3rver";
    if (!fs::exists(GF_S3RVER_SCRIPT)) GTEST_SKIP() << "s3rver is not installed (scripts/setup.sh installs it)";
    StartStore(node);
    ASSERT_GT(port_, 0) << "s3rver did not start:\n" << Read("s3rver.log");
    ::setenv("AWS_ACCESS_KEY_ID", "S3RVER", 1);
    ::setenv("AWS_SECRET_ACCESS_KEY", "S3RVER", 1);
    ::setenv("AWS_REGION", "us-east-1", 1);
    Put("newgame/Assets/StreamingAssets/Bundles/Windows/version_list", "packed");
    Put("newgame/Assets/StreamingAssets/Bundles/Windows/ui", "the lobby");
    Put("newgame/Assets/StreamingAssets/Bundles/Windows/big", older);
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    for (const char* name : {"AWS_ACCESS_KEY_ID", "AWS_SECRET_ACCESS_KEY", "AWS_REGION"}) ::unsetenv(name);
    GameVersionTest::TearDown();
  }

  // s3rver on a free loopback port with the bucket "games"; its log names the port.
  void StartStore(const std::string& node) {
    std::vector<std::string> words{node,        GF_S3RVER_SCRIPT, "-d", Path("store"),         "-a",
                                   "127.0.0.1", "-p",             "0",  "--configure-bucket", "games"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, Path("s3rver.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    const std::string listening = "listening on 127.0.0.1:";
    // Node takes a moment to start; this waits for the store, not for the host.
    for (int tries = 0; pid_ > 0 && tries < 300 && port_ == 0; ++tries) {
      const std::string log = Exists("s3rver.log") ? Read("s3rver.log") : "";
      const std::size_t at = log.find(listening);
      if (at != std::string::npos) port_ = std::atoi(log.c_str() + at + listening.size());
      if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::string StoreAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Publishes newgame as `version`; *printed receives its output.
  int PublishToStore(const std::string& version, std::vector<std::string> deltaFrom, std::string* printed) {
    Put("newgame/Assets/StreamingAssets/version.txt", version);
    gfapp::PublishOptions options;
    options.gameDir = Path("newgame");
    options.version = version;
    options.outDir = "s3://games/site";
    options.s3Endpoint = StoreAddress();
    options.deltaFrom = std::move(deltaFrom);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = gfapp::Publish(options);
    *printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return code;
  }

  // The answer's Cache-Control for `path` below the store's address.
  std::string CacheControlOf(const std::string& path) {
    auto request = scenix::WebRequest::Get(StoreAddress() + path);
    request->SendWebRequest();
    EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
    std::string value = request->GetResponseHeader("Cache-Control").value_or("");
    request->Dispose();
    return value;
  }

  std::string older = gftest::RandomBytes(200'000, 1);
  std::string newer = older.substr(0, 90'000) + gftest::RandomBytes(3'000, 2) + older.substr(93'000);
  pid_t pid_ = -1;
  int port_ = 0;
};

TEST_F(PublishS3Test, UploadsWhatChangedAndAClientUpdatesFromTheStore) {
  std::string printed;
  ASSERT_EQ(PublishToStore("1.0.0", {}, &printed), 0) << printed;
  // Two hashed files, the list and the latest text.
  EXPECT_THAT(printed, HasSubstr("s3://games/site: 4 object(s) uploaded, 0 already there")) << printed;
  Put("newgame/Assets/StreamingAssets/Bundles/Windows/big", newer);
  ASSERT_EQ(PublishToStore("1.0.1", {"1.0.0"}, &printed), 0) << printed;
  // The changed file, its patch, the patch index, the list and the latest text; the lobby stays.
  EXPECT_THAT(printed, HasSubstr("2 files, 1 copied, 1 already there"));
  EXPECT_THAT(printed, HasSubstr("s3://games/site: 5 object(s) uploaded, 1 already there")) << printed;
  EXPECT_THAT(printed, Not(HasSubstr("S3RVER")));

  const std::string hashedBig = "/games/site/1/Bundles/Windows/big." + Md5(newer);
  EXPECT_EQ(CacheControlOf(hashedBig), "public, max-age=31536000, immutable");
  EXPECT_EQ(CacheControlOf("/games/site/latest/Windows.txt"), "no-cache");

  // A player on 1.0.0 takes 1.0.1 from the store's HTTP address, the changed file through its patch.
  Package("1.0.0", {{"Bundles/Windows/ui", "the lobby"}, {"Bundles/Windows/big", older}});
  scenix::LogCapture log;
  GameVersion::Update("1.0.1", StoreAddress() + "/games/site", [](std::string) {});
  ASSERT_TRUE(StepUntil([this] { return finished > 0; }));
  EXPECT_EQ(Read("data/Bundles/Windows/big"), newer);
  EXPECT_EQ(versionAtFinish, "1.0.1");
  EXPECT_FALSE(log.Contains("开始动态下载: [" + StoreAddress() + hashedBig)) << "the whole file was fetched";
}

TEST_F(PublishS3Test, AFailedPublishLeavesTheLatestPointer) {
  std::string printed;
  ASSERT_EQ(PublishToStore("1.0.0", {}, &printed), 0) << printed;
  Put("newgame/Assets/StreamingAssets/Bundles/Windows/big", newer);
  // The files go up; then the patches cannot be made, and nothing that names the version follows.
  EXPECT_EQ(PublishToStore("1.0.1", {"0.9.0"}, &printed), 1);
  EXPECT_THAT(printed, HasSubstr("no version list to make patches from"));
  auto latest = scenix::WebRequest::Get(StoreAddress() + "/games/site/latest/Windows.txt");
  latest->SendWebRequest();
  ASSERT_TRUE(StepUntil([&] { return latest->isDone(); }));
  EXPECT_EQ(latest->downloadHandler->text(), "1.0.0");
  latest->Dispose();
}

}  // namespace
