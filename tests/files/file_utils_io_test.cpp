/*
 * Runs the FileUtils calls that read, write, delete, copy and measure files against real files in
 * a scratch folder. A test lays out its input through the fixture, passes absolute paths from
 * Path, then looks at the outcome through Read, Exists or std::filesystem, so the disk state is
 * judged without FileUtils. Calls that must tolerate a missing path have no assertion of their
 * own: an exception would fail the test.
 */
#include <gtest/gtest.h>

#include <string>

#include <scenix/log.h>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"

using GF::Utils::Bytes;
using GF::Utils::FileUtils;
namespace fs = std::filesystem;

namespace {

class FileUtilsIo : public TempDirTest {};

TEST_F(FileUtilsIo, GetFileTextFollowsTheByteOrderMark) {
  using namespace std::string_literals;
  struct Case {
    std::string name, bytes, text;
  };
  // The s suffix keeps embedded zeros, which would otherwise end the string early. The UTF-32
  // little-endian mark FF FE 00 00 begins with the UTF-16 one FF FE, so the longer mark has to be
  // recognised before the shorter. In utf16le the bytes 3D D8 00 DE are the units D83D and DE00, a
  // surrogate pair for U+1F600; lone_surrogate has D83D followed by h and gets one U+FFFD.
  const Case cases[] = {
      {"plain", "héllo", "héllo"},
      {"utf8_mark", "\xEF\xBB\xBFh\xC3\xA9llo", "héllo"},
      {"utf16le", "\xFF\xFEh\0\xE9\0"s "\x3D\xD8\x00\xDE"s, "hé😀"},
      {"utf16be", "\xFE\xFF\0h\0\xE9"s "\xD8\x3D\xDE\x00"s, "hé😀"},
      {"utf32le", "\xFF\xFE\0\0h\0\0\0\x00\xF6\x01\0"s, "h😀"},
      {"utf32be", "\0\0\xFE\xFF\0\0\0h\0\x01\xF6\x00"s, "h😀"},
      {"malformed_utf8", "a\xC3(b\xFF", "a\xEF\xBF\xBD(b\xEF\xBF\xBD"},
      {"lone_surrogate", "\xFF\xFE\x3D\xD8h\0"s, "\xEF\xBF\xBDh"},
      {"odd_utf16_tail", "\xFF\xFEh\0i"s, "h\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    Write(c.name, c.bytes);
    EXPECT_EQ(FileUtils::GetFileText(Path(c.name)), c.text) << c.name;
  }
}

TEST_F(FileUtilsIo, GetFileTextOfSomethingThatIsNotAFileIsEmpty) {
  EXPECT_EQ(FileUtils::GetFileText(Path("missing.txt")), "");
  fs::create_directories(Path("folder"));
  EXPECT_EQ(FileUtils::GetFileText(Path("folder")), "");
}

TEST_F(FileUtilsIo, WritesCreateMissingFoldersAndReplaceFiles) {
  FileUtils::WriteFile(Path("a/b/c/data.bin"), Bytes{0, 1, 2, 0xFF}, false);
  EXPECT_EQ(Read("a/b/c/data.bin"), std::string("\0\1\2\xFF", 4));
  // Goes from four bytes to one: a write that did not truncate would leave 09 01 02 FF.
  FileUtils::WriteFile(Path("a/b/c/data.bin"), Bytes{9}, false);
  EXPECT_EQ(Read("a/b/c/data.bin"), "\x09");

  FileUtils::WriteTextFile(Path("x/y/text.txt"), "文本", false);
  EXPECT_EQ(Read("x/y/text.txt"), "文本");  // UTF-8, no byte-order mark

  // x/y is a folder because the text write above created it, so the order matters.
  EXPECT_THROW(FileUtils::WriteFile(Path("x/y"), Bytes{1}, false), GF::Error);  // a folder is in the way
}

TEST_F(FileUtilsIo, EnsureHaveDirCreatesTheParentOnly) {
  FileUtils::EnsureHaveDir(Path("p/q/file.txt"));
  EXPECT_TRUE(fs::is_directory(Path("p/q")));
  EXPECT_FALSE(Exists("p/q/file.txt"));
  FileUtils::EnsureHaveDir(Path("p/q/file.txt"));  // already there: nothing to do
}

TEST_F(FileUtilsIo, DeletionsLeaveWhatTheyDoNotName) {
  Write("dir/sub/a.txt", "a");
  Write("file.txt", "f");
  FileUtils::DeleteFile(Path("dir"));  // a folder is not a file
  EXPECT_TRUE(Exists("dir/sub/a.txt"));
  FileUtils::DeleteFile(Path("file.txt"));
  EXPECT_FALSE(Exists("file.txt"));
  FileUtils::DeleteFile(Path("file.txt"));  // gone already

  FileUtils::DeleteDir(Path("dir"));
  EXPECT_FALSE(Exists("dir"));
  FileUtils::DeleteDir(Path("dir"));

  Write("again/x.txt", "x");
  // ClearDir removes the folder itself, while EmptyDir below keeps it and creates one that is
  // missing.
  FileUtils::ClearDir(Path("again"));
  EXPECT_FALSE(Exists("again"));

  Write("emptied/x.txt", "x");
  FileUtils::EmptyDir(Path("emptied"));
  EXPECT_TRUE(fs::is_directory(Path("emptied")));
  EXPECT_TRUE(fs::is_empty(Path("emptied")));
  FileUtils::EmptyDir(Path("created"));
  EXPECT_TRUE(fs::is_directory(Path("created")));
}

TEST_F(FileUtilsIo, ClearFilesEmptiesTheFolderAndLogsEachDeletion) {
  Write("keep/sub/deep/a.txt", "a");
  Write("keep/b.txt", "b");
  Write("outside/kept.txt", "k");
  fs::create_directory_symlink(Path("outside"), Path("keep/link"));
  scenix::LogCapture log;
  FileUtils::ClearFiles(Path("keep"));
  EXPECT_TRUE(fs::is_directory(Path("keep")));
  EXPECT_TRUE(fs::is_empty(Path("keep")));
  EXPECT_TRUE(Exists("outside/kept.txt"));  // the link went, not what it pointed to
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "删除文件夹：" + Path("keep/sub")));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "删除文件：" + Path("keep/b.txt")));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "删除文件：" + Path("keep/link")));
  // One message per direct child: sub, b.txt and link. The nested a.txt goes with sub and gets no
  // message of its own.
  EXPECT_EQ(log.Count(scenix::LogLevel::Info), 3);
  FileUtils::ClearFiles(Path("missing"));  // nothing to do
}

TEST_F(FileUtilsIo, FileSizeCountsBytesAndRaisesNotFound) {
  Write("five", "12345");
  EXPECT_EQ(FileUtils::fileSize(Path("five")), 5);
  EXPECT_THROW(FileUtils::fileSize(Path("missing")), GF::NotFoundError);
  fs::create_directories(Path("folder"));
  EXPECT_THROW(FileUtils::fileSize(Path("folder")), GF::NotFoundError);
}

TEST_F(FileUtilsIo, CopyFileJoinsFoldersAndNameByConcatenation) {
  Write("from/sub/name.bin", "payload");
  FileUtils::CopyFile(Path("from/"), Path("to/"), "sub/name.bin");
  EXPECT_EQ(Read("to/sub/name.bin"), "payload");
  // A missing source raises nothing and leaves no empty target behind.
  FileUtils::CopyFile(Path("from/"), Path("to/"), "missing.bin");
  EXPECT_FALSE(Exists("to/missing.bin"));
}

}  // namespace
