/*
 * Checks which files PackZip and ZipFolder put into an archive, under which names, and how they
 * treat missing folders and older archives. A test builds a source tree, packs it, and reads the
 * result back with ReadArchive, which goes through libzip directly into a map keyed by entry name.
 * The two packers differ in their filter: PackZip drops ignored paths such as .meta files, while
 * ZipFolder keeps those and drops release.zip and develop.zip.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <ctime>
#include <map>
#include <string>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"

using GF::Utils::FileUtils;
namespace fs = std::filesystem;

namespace {

struct ArchiveEntry {
  std::string content;
  uint16_t method;
  time_t modified;
};

// Reads an archive back with libzip; fails the test when it is not a valid archive.
std::map<std::string, ArchiveEntry> ReadArchive(const std::string& path) {
  std::map<std::string, ArchiveEntry> entries;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) {
    // ASSERT macros need a void function, so the failure is recorded here and an empty map
    // returned. Without the record, a test that expects no entries would pass on a broken archive.
    ADD_FAILURE() << "not a valid archive: " << path << " (libzip error " << error << ")";
    return entries;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string content(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    // The key copies the name, which belongs to the archive and is gone after zip_close. Entries
    // with equal names would collapse into one.
    entries[stat.name] = {content, stat.comp_method, stat.mtime};
  }
  zip_close(archive);
  return entries;
}

class FileUtilsZip : public TempDirTest {};

TEST_F(FileUtilsZip, IsIgnoreFileLeavesOutDotPathsLeftoversAndHiddenFiles) {
  Write("proj/.hidden", "h");
  Write("proj/visible.txt", "v");
  struct Case {
    std::string path;
    bool ignored;
  };
  // Only .hidden and visible.txt exist on disk; the other ignored paths are recognised from their
  // text alone.
  const Case cases[] = {
      {"./relative/file.txt", true},
      {Path("proj/.idea/workspace.xml"), true},
      {Path("proj/x.meta"), true},
      {Path("proj/build.rb"), true},
      {Path("proj/notes.rbx"), true},  // ".rb" is a plain substring test
      {Path("proj/.vscode/settings.json"), true},
      {Path("proj/app.iml"), true},
      {Path("proj/.hidden"), true},
      {Path("proj/visible.txt"), false},
      {Path("proj/missing.txt"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtils::IsIgnoreFile(c.path), c.ignored) << c.path;
}

TEST_F(FileUtilsZip, PackZipNamesEntriesRelativeToTheSource) {
  std::string text;
  // Makes 2200 repetitive characters, enough to shrink and so to be kept deflated.
  for (int i = 0; i < 200; ++i) text += "alpha beta ";
  Write("src/a.txt", text);
  Write("src/sub/deep/b.bin", std::string("\0\1\2", 3));
  Write("src/sub/c.meta", "left out");
  Write("src/.git/config", "kept: neither hidden itself nor on an ignored path");
  Write("src/.env", "hidden");
  FileUtils::PackZip(Path("src"), Path("pack.zip"));
  const auto entries = ReadArchive(Path("pack.zip"));
  // These are a.txt, sub/deep/b.bin and .git/config; the folders themselves get no entries.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries.at("a.txt").content, text);
  EXPECT_EQ(entries.at("sub/deep/b.bin").content, std::string("\0\1\2", 3));
  EXPECT_EQ(entries.at("a.txt").method, ZIP_CM_DEFLATE);  // the library stores what would not shrink
  EXPECT_EQ(entries.count(".git/config"), 1u);
}

TEST_F(FileUtilsZip, PackZipOfOnlyIgnoredFilesIsAValidEmptyArchive) {
  Write("src/x.meta", "m");
  Write("src/.idea/ws.xml", "w");
  Write("src/.hidden", "h");
  Write("out.zip", "an older archive that must go");
  FileUtils::PackZip(Path("src"), Path("out.zip"));
  // By default libzip removes an archive file that has no entries when it closes it, so the file's
  // presence is checked first.
  ASSERT_TRUE(Exists("out.zip"));
  EXPECT_TRUE(ReadArchive(Path("out.zip")).empty());
}

// Lowers the open-descriptor limit while it lives.
class DescriptorLimit {
 public:
  explicit DescriptorLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    // Only the soft limit changes. With the hard limit left alone, the destructor can raise the
    // soft one again without privileges.
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(FileUtilsZip, PackZipHandlesMoreFilesThanOpenDescriptors) {
  for (int i = 0; i < 1500; ++i) Write("src/f" + std::to_string(i), std::to_string(i));
  {
    // With 1500 files and 256 descriptors, a packer holding every source open until the end would
    // fail. The block ends before the archive is read, which restores the limit.
    const DescriptorLimit limit(256);
    FileUtils::PackZip(Path("src"), Path("many.zip"));
  }
  const auto entries = ReadArchive(Path("many.zip"));
  ASSERT_EQ(entries.size(), 1500u);
  EXPECT_EQ(entries.at("f1234").content, "1234");
}

TEST_F(FileUtilsZip, MissingSourceOrTargetFolderRaisesNotFound) {
  Write("out.zip", "an older archive");
  EXPECT_THROW(FileUtils::PackZip(Path("missing"), Path("out.zip")), GF::NotFoundError);
  EXPECT_THROW(FileUtils::ZipFolder(Path("missing"), Path("out.zip")), GF::NotFoundError);
  EXPECT_EQ(Read("out.zip"), "an older archive");  // nothing lost to a bad source
  Write("src/a.txt", "a");
  // Unlike WriteFile, the packers do not create the target's missing folder.
  EXPECT_THROW(FileUtils::PackZip(Path("src"), Path("no-folder/out.zip")), GF::NotFoundError);
  EXPECT_THROW(FileUtils::ZipFolder(Path("src"), Path("no-folder/out.zip")), GF::NotFoundError);
}

TEST_F(FileUtilsZip, ZipFolderStampsEntriesNowAndSkipsReleaseArchives) {
  Write("folder/a.txt", "alpha");
  Write("folder/sub/b.txt", "beta");
  Write("folder/sub/release.zip", "an earlier release");
  Write("folder/develop.zip", "an earlier build");
  Write("folder/x.meta", "kept: only PackZip leaves these out");
  const time_t before = std::time(nullptr);
  FileUtils::ZipFolder(Path("folder"), Path("folder/pack.zip"));
  const auto entries = ReadArchive(Path("folder/pack.zip"));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries.at("a.txt").content, "alpha");
  EXPECT_EQ(entries.at("sub/b.txt").content, "beta");
  EXPECT_EQ(entries.at("x.meta").content, "kept: only PackZip leaves these out");
  // Even these five bytes are expected to be deflated, although they cannot shrink.
  EXPECT_EQ(entries.at("a.txt").method, ZIP_CM_DEFLATE);
  // DOS times have a two-second step.
  EXPECT_GE(entries.at("a.txt").modified, before - 2);
  EXPECT_LE(entries.at("a.txt").modified, std::time(nullptr) + 2);

  // Again into the same place: the old archive is replaced, not archived.
  FileUtils::ZipFolder(Path("folder") + "/", Path("folder/pack.zip"));
  EXPECT_EQ(ReadArchive(Path("folder/pack.zip")).size(), 3u);
  Write("src/a.txt", "a");
  FileUtils::PackZip(Path("src"), Path("src/self.zip"));
  // The second run finds self.zip inside its own source; archiving it would give two entries
  // instead of one.
  FileUtils::PackZip(Path("src"), Path("src/self.zip"));
  EXPECT_EQ(ReadArchive(Path("src/self.zip")).size(), 1u);
}

}  // namespace
