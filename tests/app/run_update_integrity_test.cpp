// One update takes effect as a whole, through the real binary: killed at any moment of an update, the
// next start (offline) plays one version's files only, and a later online start converges. Bytecode
// from downloaded bundles runs only when the version lists are signed.

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <random>
#include <thread>

#include "files/file_utils.h"
#include "sample_update_fixture.h"
#include "scenix/text.h"

namespace {

namespace fs = std::filesystem;

class RunUpdateIntegrityTest : public SampleUpdateTest {
 protected:
  // The version 1.0.1 also ships a large data file, so an update spends time between its files.
  void SetUp() override {
    SampleUpdateTest::SetUp();
    big = std::string(3 << 20, 'd');
    scratch.Write("v2/Assets/StreamingAssets/Data/big.bin", big);
  }

  // The offline run plays the old files with 1.0.0 or the new ones with 1.0.1, never a mix.
  void ExpectOneVersion(const std::string& output) {
    ASSERT_TRUE(Has(output, "playing 1.0.")) << output;
    const bool newVersion = Has(output, "playing 1.0.1");
    EXPECT_EQ(Has(output, kNewGreeting), newVersion) << output;
    EXPECT_EQ(scratch.Exists("data/Data/big.bin"), newVersion) << output;
    if (newVersion) {
      EXPECT_EQ(scratch.Read("data/Data/big.bin"), big);
    }
  }

  // Starts an online run and kills it once `moment` says so (or after 20 s).
  void KillWhen(const std::function<bool()>& moment) {
    const pid_t pid = gftest::SpawnGfhost(Words(RunArguments(server.Url(""))), scratch.Path("killed.txt"));
    ASSERT_GT(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!moment() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the other process's progress, not ours
    gftest::KillGfhost(pid);
  }

  static std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }

  std::string BigPath() const { return "/1/Data/big.bin." + GF::Utils::FileUtils::md5(big); }

  std::string big;
};

TEST_F(RunUpdateIntegrityTest, KilledAtAnyMomentTheNextStartRunsOneVersionAndThenConverges) {
  Pack("v1");
  Pack("v2");
  PublishV2();

  // Killed while the data file is held mid-transfer, after the new scripts have arrived.
  server.ServeHeld(BigPath(), big, {4096});
  const fs::path staged = scratch.path() / "data/.hot_update/staged/Bundles";
  const fs::path placed = scratch.path() / "data/Bundles";
  KillWhen([&] { return server.RequestCount(BigPath()) > 0 && (fs::exists(staged) || fs::exists(placed)); });
  server.Release(1000);
  const std::string afterHeld = PlayOffline().output;
  ExpectOneVersion(afterHeld);
  EXPECT_TRUE(Has(afterHeld, "playing 1.0.0")) << afterHeld;  // the scripts waited staged, never in place

  // Killed at random moments of a whole update.
  server.Serve(BigPath(), big);
  std::mt19937 random(13);
  for (int trial = 0; trial < 2; ++trial) {
    const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 900)(random));
    const auto start = std::chrono::steady_clock::now();
    KillWhen([&] { return std::chrono::steady_clock::now() - start >= delay; });
    SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " ms");
    ExpectOneVersion(PlayOffline().output);
  }

  // Online it converges on 1.0.1, every file in place.
  const gftest::GfhostOutcome online = Play();
  EXPECT_EQ(online.code, 0) << online.output;
  EXPECT_TRUE(Has(online.output, kNewGreeting)) << online.output;
  EXPECT_EQ(scratch.Read("data/version.txt"), "1.0.1");
  EXPECT_EQ(scratch.Read("data/Data/big.bin"), big);
  EXPECT_FALSE(scratch.Exists("data/.hot_update"));
}

class RunBytecodeUpdateTest : public SampleUpdateTest {};

TEST_F(RunBytecodeUpdateTest, DownloadedBytecodeIsRefusedUnlessTheListsAreSigned) {
  Pack("v1");
  const gftest::GfhostOutcome pack = gftest::RunGfhost("pack " + scratch.Path("v2") + " --bytecode", Log());
  ASSERT_EQ(pack.code, 0) << pack.output;
  EXPECT_TRUE(Has(pack.output, "loads only from the in-package copy")) << pack.output;
  PublishV2();
  const gftest::GfhostOutcome run = Play();
  EXPECT_TRUE(Has(run.output, "update: 更新完成")) << run.output;
  EXPECT_TRUE(Has(run.output, "Bootstrap.lua: refused: it is bytecode from the downloaded bundle")) << run.output;
  EXPECT_FALSE(Has(run.output, kNewGreeting)) << run.output;
}

TEST_F(RunBytecodeUpdateTest, SignedListsLetDownloadedBytecodeRun) {
  ASSERT_EQ(gftest::RunGfhost("keygen " + scratch.Path("keys")), 0);
  const std::string publicKey(scenix::TrimWhiteSpace(scratch.Read("keys/update-signing.pub")));
  nlohmann::json settings = nlohmann::json::parse(scratch.Read("v1/ProjectSettings/host.json"));
  settings["updatePublicKey"] = publicKey;
  scratch.Write("v1/ProjectSettings/host.json", settings.dump(2));
  Pack("v1");
  Pack("v2", " --bytecode");
  PublishV2(" --sign-key " + scratch.Path("keys/update-signing.key"));
  const gftest::GfhostOutcome run = Play();
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Has(run.output, kNewGreeting)) << run.output;
  EXPECT_FALSE(Has(run.output, "refused")) << run.output;

  // The same server with the signature taken away is refused, and the game plays what it has.
  fs::remove_all(scratch.path() / "data");
  fs::remove(scratch.path() / "site/1/Bundles/Windows/version_list.1.0.1.statement");
  const gftest::GfhostOutcome unsigned_ = gftest::RunGfhost(RunArguments(server.Url(""), "3"), Log());
  EXPECT_TRUE(Has(unsigned_.output, "refused: it is not signed")) << unsigned_.output;
  EXPECT_FALSE(Has(unsigned_.output, "开始动态下载")) << unsigned_.output;
}

}  // namespace
