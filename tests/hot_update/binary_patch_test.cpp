// Binary patches: what one is made of, how small it comes out, and what applying refuses.

#include "hot_update/binary_patch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "common/random_bytes.h"
#include "common/scratch_dir.h"
#include "files/errors.h"
#include "files/file_utils.h"

namespace {

using HotUpdate::BinaryPatch;
using ::testing::HasSubstr;

class BinaryPatchTest : public ::testing::Test {
 protected:
  gftest::ScratchDir dir;
  std::string out = dir.Path("made.bin");
  std::string older = gftest::RandomBytes(1 << 20, 1);
};

TEST_F(BinaryPatchTest, SharedRunsCostAlmostNothingWhereverTheyMoved) {
  // A run inserted near the start shifts everything after it; another is replaced near the end.
  std::string newer = older;
  newer.insert(1000, gftest::RandomBytes(3000, 2));
  newer.replace(900'000, 4000, gftest::RandomBytes(4000, 3));
  const std::string patch = BinaryPatch::Make(older, newer);
  EXPECT_LT(patch.size(), 10'000u);
  EXPECT_EQ(BinaryPatch::Apply(older, patch, static_cast<std::int64_t>(newer.size()), out),
            GF::Utils::FileUtils::md5(newer));
  EXPECT_EQ(dir.Read("made.bin"), newer);
}

TEST_F(BinaryPatchTest, EmptyFilesOnEitherSide) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"", older}, {older, ""}, {"", ""}}) {
    const std::string patch = BinaryPatch::Make(from, to);
    EXPECT_EQ(BinaryPatch::Apply(from, patch, static_cast<std::int64_t>(to.size()), out),
              GF::Utils::FileUtils::md5(to));
  }
}

TEST_F(BinaryPatchTest, RefusesWhatDoesNotMakeTheListedFile) {
  const std::string newer = older.substr(0, 500'000) + "changed" + older.substr(500'007);
  const std::string patch = BinaryPatch::Make(older, newer);
  const auto size = static_cast<std::int64_t>(newer.size());
  struct Case {
    const char* what;
    std::string patch;
    std::int64_t size;
    const char* says;
  };
  const std::vector<Case> cases{
      {"not zstd", "plain text, no frame", size, "not a zstd frame"},
      {"another size listed", patch, size - 1, "not the listed"},
      {"cut short", patch.substr(0, patch.size() / 2), size, ""},
      {"bytes after it", patch + "tail", size, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      BinaryPatch::Apply(older, c.patch, c.size, out);
      ADD_FAILURE() << "applied";
    } catch (const GF::Error& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.says));
    }
  }
  // Against another older file it decodes to something else, or not at all: never silently the file.
  try {
    EXPECT_NE(BinaryPatch::Apply(gftest::RandomBytes(older.size(), 9), patch, size, out), GF::Utils::FileUtils::md5(newer));
  } catch (const GF::Error&) {
  }
}

}  // namespace
