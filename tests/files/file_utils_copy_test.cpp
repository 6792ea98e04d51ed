/*
 * Checks the three ways of copying files: a given list (CopyFiles), a tree added to a target
 * (DirectoryCopy), and a tree mirrored so that the target loses whatever the source lacks
 * (CopyDir). The tree copies can append the content's MD5 to each file name, which lets a repeated
 * copy leave identical files alone. To see whether a file was written again, the tests set the
 * target's file times back with Age, copy once more and ask Aged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"

using GF::Utils::FileUtils;
namespace fs = std::filesystem;

namespace {

class FileUtilsCopy : public TempDirTest {
 protected:
  // Every file under `relative`, as paths relative to it with "/" separators.
  std::set<std::string> FilesUnder(std::string_view relative) const {
    // A set, because directory iteration has no fixed order; comparing whole sets also catches
    // files that should not be there.
    std::set<std::string> files;
    const fs::path base = root_ / relative;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(base).generic_string());
    }
    return files;
  }

  // Moves every file's time far into the past, so that a later copy shows as a newer time.
  void Age(std::string_view relative) const {
    for (const auto& entry : fs::recursive_directory_iterator(root_ / relative)) {
      // The source files keep their recent times, so a new copy looks recent even if it were to
      // take over its source's time.
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(48));
    }
  }

  bool Aged(std::string_view relative) const {
    // The limit lies halfway between Age's 48 hours and now, so a slow test run cannot blur the
    // two.
    return fs::last_write_time(root_ / relative) < fs::file_time_type::clock::now() - std::chrono::hours(24);
  }
};

TEST_F(FileUtilsCopy, CopyFilesCopiesTheListedFilesThatExist) {
  Write("src/a.txt", "a");
  Write("src/deep/b.txt", "b");
  Write("src/unlisted.txt", "u");
  Write("dst/deep/b.txt", "old");
  // The missing entry is passed over without an error, and the file already in the target is
  // overwritten.
  FileUtils::CopyFiles(Path("src"), Path("dst"), {"a.txt", "deep/b.txt", "missing.txt"});
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"a.txt", "deep/b.txt"}));
  EXPECT_EQ(Read("dst/deep/b.txt"), "b");
}

TEST_F(FileUtilsCopy, DirectoryCopyCopiesEverythingButIgnoredPaths) {
  Write("src/a.txt", "a");
  Write("src/x.meta", "m");
  Write("src/skipme/c.txt", "c");  // a folder is not tested itself, but its files' paths are
  Write("src/sub/d.txt", "d");
  FileUtils::DirectoryCopy(Path("src"), Path("dst"), {".meta", "skipme/"}, false);
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"a.txt", "sub/d.txt"}));
  EXPECT_TRUE(fs::is_directory(Path("dst/skipme")));  // folders are still walked
}

TEST_F(FileUtilsCopy, DirectoryCopyWithMd5NamesCopiesNothingTheSecondTime) {
  Write("src/a.txt", "alpha");
  Write("src/sub/b.txt", "beta");
  FileUtils::DirectoryCopy(Path("src"), Path("dst"), {}, true);
  const std::string a = "a.txt." + FileUtils::md5("alpha");
  const std::string b = "sub/b.txt." + FileUtils::md5("beta");
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{a, b}));

  Age("dst");
  // Both names already exist with the right content, so neither file may be written; a rewrite
  // would give it a current time.
  FileUtils::DirectoryCopy(Path("src"), Path("dst"), {}, true);
  EXPECT_TRUE(Aged("dst/" + a));
  EXPECT_TRUE(Aged("dst/" + b));

  // A damaged copy under the right name is replaced.
  Write("dst/" + a, "damaged");
  // The name alone does not prove a copy good: the target's content is checked too. Only the
  // damaged file is written again, so b keeps its old time.
  FileUtils::DirectoryCopy(Path("src"), Path("dst"), {}, true);
  EXPECT_EQ(Read("dst/" + a), "alpha");
  EXPECT_TRUE(Aged("dst/" + b));
}

TEST_F(FileUtilsCopy, DirectoryCopyOfAMissingSourceRaisesNotFound) {
  try {
    FileUtils::DirectoryCopy(Path("missing"), Path("dst"), {}, false);
    // Without this the test would pass when nothing is thrown.
    FAIL() << "no error for a missing source";
  } catch (const GF::NotFoundError& e) {
    EXPECT_EQ(std::string(e.what()), "Source directory does not exist or could not be found: " + Path("missing"));
  }
  EXPECT_FALSE(Exists("dst"));
}

TEST_F(FileUtilsCopy, CopyDirMirrorsTheSourceAndDeletesTheRest) {
  Write("src/a.txt", "a");
  Write("src/sub/b.txt", "b");
  Write("src/sub/b.txt.meta", "meta");
  Write("src/Thumbs.db", "t");
  Write("dst/sub/b.txt", "old b");
  Write("dst/stale.txt", "stale");
  Write("dst/old.meta", "only in target, and ignored");
  // The ignore list holds back source files but does not protect target files: old.meta goes, just
  // like stale.txt.
  FileUtils::CopyDir(Path("src"), Path("dst"), {".meta", "Thumbs.db"}, false);
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"a.txt", "sub/b.txt"}));
  EXPECT_EQ(Read("dst/sub/b.txt"), "b");
}

TEST_F(FileUtilsCopy, CopyDirWithoutMd5NamesCopiesEveryFileAgain) {
  Write("src/a.txt", "a");
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, false);
  Age("dst");
  // With plain names there is no comparison, so even an unchanged file is written again.
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, false);
  EXPECT_FALSE(Aged("dst/a.txt"));
}

TEST_F(FileUtilsCopy, CopyDirWithMd5NamesKeepsIdenticalCopiesAndDropsOutdatedOnes) {
  Write("src/a.txt", "v1");
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, true);
  const std::string v1 = "a.txt." + FileUtils::md5("v1");
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{v1}));
  Age("dst");
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, true);
  EXPECT_TRUE(Aged("dst/" + v1));

  Write("src/a.txt", "v2");
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, true);
  // New content means a new name, so the v1 copy no longer matches a source file and is deleted as
  // a leftover.
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"a.txt." + FileUtils::md5("v2")}));
}

TEST_F(FileUtilsCopy, CopyDirIgnoresTrailingSeparators) {
  Write("src/sub/a.txt", "a");
  Write("dst/keep.txt", "k");
  FileUtils::CopyDir(Path("src") + "/", Path("dst"), {}, false);
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"sub/a.txt"}));
  // This name would appear if the separator between the target and the relative path were lost:
  // "dst" + "sub/a.txt".
  EXPECT_FALSE(Exists("dstsub"));
  FileUtils::CopyDir(Path("src"), Path("dst") + "/", {}, false);
  EXPECT_EQ(FilesUnder("dst"), (std::set<std::string>{"sub/a.txt"}));
}

TEST_F(FileUtilsCopy, CopyDirDoesNotDeleteThroughALinkInTheTarget) {
  Write("src/a.txt", "a");
  Write("elsewhere/precious.txt", "p");
  fs::create_directories(Path("dst"));
  fs::create_directory_symlink(Path("elsewhere"), Path("dst/link"));
  // The link has no counterpart in the source, so the clean-up meets it; it must not walk through
  // it and delete the files behind it. What becomes of the link itself is not checked.
  FileUtils::CopyDir(Path("src"), Path("dst"), {}, false);
  EXPECT_EQ(Read("elsewhere/precious.txt"), "p");
  EXPECT_EQ(Read("dst/a.txt"), "a");
}

}  // namespace
