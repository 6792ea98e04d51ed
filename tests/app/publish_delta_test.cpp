// gfhost publish --delta-from: patches from an earlier published version, named by both digests, their
// index beside the version list and its digest in the signed statement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/publish_options.h"
#include "common/random_bytes.h"
#include "common/scratch_dir.h"
#include "files/file_utils.h"
#include "hot_update/binary_patch.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
#include "hot_update/patch_index.h"
#include "hot_update/signed_statement.h"

namespace {

using GF::Utils::FileUtils;
using HotUpdate::PatchIndex;
using ::testing::HasSubstr;

// Each test publishes 2.5.1 with the older lobby bundle, swaps in the newer one and publishes
// 2.5.2. The scratch folder holds both the game and the outputs.
class PublishDeltaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Put("Bundles/Windows/Windows", "manifest");
    Put("Bundles/Windows/version_list", "the package's own list");
    Put("Bundles/Windows/ui/lobby", older);
  }
  void Put(const std::string& relative, const std::string& bytes) const {
    scratch.Write("game/Assets/StreamingAssets/" + relative, bytes);
  }
  int Publish(const std::string& version, const std::string& out, std::vector<std::string> deltaFrom = {},
              const std::string& signKey = "") const {
    // The package must state the version being published, so it is rewritten on each call. An
    // empty deltaFrom publishes without patches.
    Put("version.txt", version);
    gfapp::PublishOptions options;
    options.gameDir = scratch.Path("game");
    options.version = version;
    options.outDir = scratch.Path(out);
    options.deltaFrom = std::move(deltaFrom);
    options.signKey = signKey;
    return gfapp::Publish(options);
  }
  std::string PatchFile(const std::string& out) const {
    // "/2/" is the first number of 2.5.2. The name is built from the digests of both contents, so
    // it fits this one pair of files only.
    return out + "/2/" + PatchIndex::PatchName("Bundles/Windows/ui/lobby", FileUtils::md5(older), FileUtils::md5(newer));
  }
  // The patch the output holds makes `newer` of `older`, and the index names exactly it.
  void ExpectPatchAndIndex(const std::string& out) const {
    // Stops this helper if the patch is absent; the calling test itself carries on.
    ASSERT_TRUE(scratch.Exists(PatchFile(out)));
    const std::string patch = scratch.Read(PatchFile(out));
    // Under 20,000 bytes for a change of 2,000, so the patch cannot simply carry the whole new
    // file.
    EXPECT_LT(patch.size(), newer.size() / 10);
    // Apply returns the digest of what it wrote, which must be that of the newer file.
    EXPECT_EQ(HotUpdate::BinaryPatch::Apply(older, patch, static_cast<std::int64_t>(newer.size()),
                                            scratch.Path("applied")),
              FileUtils::md5(newer));
    // Compared as whole text, so an extra or missing entry fails as well as a wrong digest or
    // size.
    EXPECT_EQ(scratch.Read(out + "/2/Bundles/Windows/version_list.2.5.2.patches"),
              PatchIndex::Write({{"Bundles/Windows/ui/lobby", FileUtils::md5(older), FileUtils::md5(newer),
                                  FileUtils::md5(patch), static_cast<std::int64_t>(patch.size())}}));
  }

  gftest::ScratchDir scratch;
  std::string older = gftest::RandomBytes(200'000, 1);
  // Bytes 50,000 to 51,999 are replaced: 50,000 + 2,000 + 148,000 keeps the size at 200,000. It is
  // built from `older`, so it must stay declared after it.
  std::string newer = older.substr(0, 50'000) + gftest::RandomBytes(2'000, 2) + older.substr(52'000);
};

TEST_F(PublishDeltaTest, PatchesFromAVersionInTheOutputOrAnotherFolder) {
  ASSERT_EQ(Publish("2.5.1", "server"), 0);
  // Must run before the lobby bundle changes, so that this folder also holds the older content.
  ASSERT_EQ(Publish("2.5.1", "old-site"), 0);
  Put("Bundles/Windows/ui/lobby", newer);
  ASSERT_EQ(Publish("2.5.2", "server", {"2.5.1"}), 0);
  ExpectPatchAndIndex("server");
  // "other" holds no 2.5.1 of its own, so the patch can only have been made from the folder named
  // here.
  ASSERT_EQ(Publish("2.5.2", "other", {scratch.Path("old-site")}), 0);
  ExpectPatchAndIndex("other");

  // Published again without patches, the version has no index that no longer belongs to it.
  ASSERT_EQ(Publish("2.5.2", "server"), 0);
  // The run before last left an index at this path, so its absence shows that it was removed.
  EXPECT_FALSE(scratch.Exists("server/2/Bundles/Windows/version_list.2.5.2.patches"));
}

TEST_F(PublishDeltaTest, TheSignedStatementNamesTheIndex) {
  const auto keys = HotUpdate::ListSignature::Generate();
  scratch.Write("keys/update.key", keys.secretKeyHex);
  ASSERT_EQ(Publish("2.5.1", "server"), 0);
  Put("Bundles/Windows/ui/lobby", newer);
  ASSERT_EQ(Publish("2.5.2", "server", {"2.5.1"}, scratch.Path("keys/update.key")), 0);
  const std::string list = scratch.Read("server/2/Bundles/Windows/version_list.2.5.2");
  const std::string statement = scratch.Read("server/2/Bundles/Windows/version_list.2.5.2.statement");
  // Filled by Problem with the index digest found in the statement, to compare with the real file.
  std::string stated;
  EXPECT_EQ(HotUpdate::ListStatement::Problem({statement.begin(), statement.end()}, "Windows", "2.5.2",
                                              {list.begin(), list.end()}, keys.publicKeyHex, &stated),
            "");
  // Hashing the index as published ties the two together: changing the index afterwards would no
  // longer match the signed digest.
  EXPECT_EQ(stated,
            HotUpdate::SignedStatement::Sha256Hex(scratch.Read("server/2/Bundles/Windows/version_list.2.5.2.patches")));
}

TEST_F(PublishDeltaTest, AMissingSourceFailsBeforeThePointerMoves) {
  ASSERT_EQ(Publish("2.5.1", "server"), 0);
  // The first source is a version that was not published here, the second a path where nothing
  // exists. Each is refused with its own message. The second round relies on the first having left
  // 2.5.1 in place.
  for (const std::string& source : {std::string("2.4.0"), scratch.Path("nowhere")}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Publish("2.5.2", "server", {source}), 1);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(source == "2.4.0" ? "no version list" : "neither"));
    // Players following the pointer stay on the earlier version, and the new version's list has
    // not been written either.
    EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "2.5.1");
    EXPECT_FALSE(scratch.Exists("server/2/Bundles/Windows/version_list.2.5.2"));
  }
}

}  // namespace
