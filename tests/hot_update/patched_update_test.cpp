// Updates through binary patches, against the loopback update server: a client holding the older file a
// published patch starts from downloads the patch instead of the file; every way a patch can fail ends
// with the whole file; a signed game takes only the patch index its statement names.

#include <filesystem>
#include <functional>
#include <optional>

#include "common/random_bytes.h"
#include "hot_update/binary_patch.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
#include "hot_update/patch_index.h"
#include "update_flow_fixture.h"

namespace {

using HotUpdate::BinaryPatch;
using HotUpdate::PatchIndex;

// `bytes` with three runs of other bytes.
std::string Changed(std::string bytes, unsigned seed) {
  // The three positions are computed before the first replacement, and 600 bytes replace 600, so
  // the size stays the same. For 262144 bytes they are 37449, 131072 and 261244; the last run ends
  // 300 bytes before the end. The input must hold at least 900 bytes.
  for (std::size_t at : {bytes.size() / 7, bytes.size() / 2, bytes.size() - 900})
    bytes.replace(at, 600, gftest::RandomBytes(600, seed++));
  return bytes;
}

// The package holds the older b.bin as 1.0.0 and the server offers the newer one as 1.0.1. Which
// way an update took shows in the request counts of the patch and of the whole file.
class PatchedUpdateTest : public GameVersionTest {
 protected:
  void SetUp() override {
    GameVersionTest::SetUp();
    Package("1.0.0", {{"b.bin", older}});
  }

  // The name is built from the MD5s of both ends, so a patch belongs to one exact pair of files.
  std::string PatchPath() const { return "/upd/1/" + PatchIndex::PatchName("b.bin", Md5(older), Md5(newer)); }
  std::string IndexPath() const { return ListPath("1.0.1") + PatchIndex::Suffix; }
  std::string FilePathOfNewer() const { return FilePath("1.0.1", {"b.bin", newer}); }

  // Publishes 1.0.1 with `patch` served as the patch from `older` and indexed with `indexedMd5`.
  std::string PublishWithPatch(const std::string& patch, const std::optional<std::string>& indexedMd5 = {}) {
    Publish("1.0.1", {{"b.bin", newer}});
    server.Serve(PatchPath(), patch);
    // The size is that of the served patch even when another MD5 is given, so the MD5 is then the
    // one wrong field. The index text is returned for the signed test, whose statement must name
    // it.
    const std::string index = PatchIndex::Write(
        {{"b.bin", Md5(older), Md5(newer), indexedMd5.value_or(Md5(patch)), static_cast<std::int64_t>(patch.size())}});
    server.Serve(IndexPath(), index);
    return index;
  }

  std::string older = gftest::RandomBytes(256 << 10, 1);
  // Built from the member above, so it must stay declared after it.
  std::string newer = Changed(older, 2);
};

TEST_F(PatchedUpdateTest, TheOlderFileInThePackageOrTheWritableCopyIsPatched) {
  for (const bool inWritableCopy : {false, true}) {
    SCOPED_TRACE(inWritableCopy ? "in the writable copy" : "in the package");
    if (inWritableCopy) {
      // An earlier update brought `older`; the package holds another file.
      Package("1.0.0", {{"b.bin", "packaged"}});
      // The packaged file is now one the patch does not start from, so a patched result proves
      // that this copy was the start.
      Put("data/b.bin", older);
      Put("data/version.txt", "1.0.0");
      // UpdateTo waits for a count above zero and would return at once on the first round's
      // finish.
      finished = 0;
    }
    // The server counts over both rounds, so the second one is measured from here.
    const int before = server.RequestCount(PatchPath());
    PublishWithPatch(BinaryPatch::Make(older, newer));
    ASSERT_TRUE(UpdateTo("1.0.1"));
    EXPECT_EQ(Read("data/b.bin"), newer);
    EXPECT_EQ(versionAtFinish, "1.0.1");
    EXPECT_EQ(server.RequestCount(PatchPath()), before + 1);
    EXPECT_EQ(server.RequestCount(FilePathOfNewer()), 0);
  }
}

struct BrokenPatch {
  const char* what;
  std::function<std::string(const std::string& older, const std::string& newer)> patch;
  bool indexedAsServed;  // the index names the served bytes' MD5
};

class BrokenPatchTest : public PatchedUpdateTest, public ::testing::WithParamInterface<BrokenPatch> {};

TEST_P(BrokenPatchTest, FallsBackToTheWholeFile) {
  const std::string patch = GetParam().patch(older, newer);
  // No value makes PublishWithPatch index the real MD5, which lets the patch past that check and
  // on to being applied.
  PublishWithPatch(patch, GetParam().indexedAsServed ? std::nullopt : std::optional<std::string>(Md5("another")));
  scenix::LogCapture log;
  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_EQ(Read("data/b.bin"), newer);
  EXPECT_EQ(versionAtFinish, "1.0.1");
  // A failed patch is not asked for again: one request for it, then one for the whole file.
  EXPECT_EQ(server.RequestCount(PatchPath()), 1);
  EXPECT_EQ(server.RequestCount(FilePathOfNewer()), 1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "Patch of b.bin not used, fetching the whole file: "));
  EXPECT_FALSE(Exists("data/.hot_update"));
}

// In the first case the patch itself is good and just the index disagrees. The others match their
// index and fail later: two are no complete patch, one starts from unrelated bytes, and the last
// starts from the right file but makes a different one. The names become part of the test names,
// so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Patches, BrokenPatchTest,
    ::testing::Values(
        BrokenPatch{"NotTheIndexedOne", [](auto& o, auto& n) { return BinaryPatch::Make(o, n); }, false},
        BrokenPatch{"NotZstd", [](auto&, auto&) { return std::string(5000, 'x'); }, true},
        BrokenPatch{"CutShort", [](auto& o, auto& n) { return BinaryPatch::Make(o, n).substr(0, 400); }, true},
        BrokenPatch{"FromAnotherFile",
                    [](auto&, auto& n) { return BinaryPatch::Make(Changed(gftest::RandomBytes(256 << 10, 9), 3), n); }, true},
        BrokenPatch{"OfAnotherFile", [](auto& o, auto&) { return BinaryPatch::Make(o, Changed(o, 7)); }, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PatchedUpdateTest, AnOlderFileNoPatchStartsFromComesWhole) {
  // The package still holds the file the patch starts from, but the writable copy's b.bin is the
  // one that counts, so the patch is not even requested.
  Put("data/b.bin", Changed(older, 5));
  PublishWithPatch(BinaryPatch::Make(older, newer));
  ASSERT_TRUE(UpdateTo("1.0.1"));
  EXPECT_EQ(Read("data/b.bin"), newer);
  EXPECT_EQ(server.RequestCount(PatchPath()), 0);
  EXPECT_EQ(server.RequestCount(FilePathOfNewer()), 1);
}

// Signed games: the patch index counts only when the list's statement names its SHA-256.
TEST_F(PatchedUpdateTest, ASignedGameTakesOnlyTheIndexItsStatementNames) {
  const auto keys = HotUpdate::ListSignature::Generate();
  Put("game/ProjectSettings/host.json", R"({"updatePublicKey": ")" + keys.publicKeyHex + "\"}");
  Emulate(scenix::RuntimePlatform::LinuxPlayer);
  // The statement covers the list's bytes, so this must equal what Publish serves for the same
  // files.
  const std::string list = Gzip(ListText({{"b.bin", newer}}));
  const std::string index = PublishWithPatch(BinaryPatch::Make(older, newer));
  struct Case {
    const char* what;
    std::optional<std::string> statedIndex;
    bool patched;
  };
  // The served index stays the same in all three cases. One added line break is enough to give the
  // stated index another SHA-256.
  const std::vector<Case> cases{{"the index it names", index, true},
                                {"no index named", std::nullopt, false},
                                {"another index named", index + "\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("data/version.txt", "1.0.0");
    // Without the file patched or fetched in the case before, the packaged older one is the start
    // again.
    std::filesystem::remove(Data("b.bin"));
    finished = 0;
    server.Serve(ListPath("1.0.1") + HotUpdate::ListStatement::Suffix,
                 HotUpdate::ListStatement::Write(ResPathMgr::GetPlatformName(), "1.0.1", list, keys.secretKeyHex,
                                                 c.statedIndex));
    const int patches = server.RequestCount(PatchPath());
    const int files = server.RequestCount(FilePathOfNewer());
    ASSERT_TRUE(UpdateTo("1.0.1"));
    EXPECT_EQ(Read("data/b.bin"), newer);
    // The counts run on across the cases, so each is judged by its increase: one patch and no
    // file, or no patch and one file.
    EXPECT_EQ(server.RequestCount(PatchPath()) - patches, c.patched ? 1 : 0);
    EXPECT_EQ(server.RequestCount(FilePathOfNewer()) - files, c.patched ? 0 : 1);
  }
}

}  // namespace
