/*
 * Checks the prefix a protected bundle carries in front of its data: the length FileOffset
 * computes and the bytes CopyAndEncryptBundle writes. The reader works the length out again from
 * the name, so the tests copy a bundle, skip FileOffset(name) bytes and expect the source content.
 * The provider that switches protection off outlives a test, so the fixture resets it each time.
 */
#include <gtest/gtest.h>

#include <string>

#include <scenix/log.h>

#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"

using GF::Utils::FileUtils;

namespace {

class FileUtilsBundle : public TempDirTest {
 protected:
  void TearDown() override {
    FileUtils::SetBundleEncryptProvider(nullptr);
    TempDirTest::TearDown();
  }
};

// The prefix is the bare name, then the same name from a third of its length on, counted in UTF-16
// code units; the offset is the prefix's size in UTF-8 bytes. For abcdefg, 7 / 3 = 2 drops "ab",
// so 7 + 5 = 12.
TEST_F(FileUtilsBundle, OffsetIsThePrefixLengthOfTheBareName) {
  struct Case {
    std::string name;
    int32_t offset;
  };
  const Case cases[] = {
      {"abcdefg", 12},        // abcdefg + cdefg
      {"dir/abcdefg", 12},    // the folder is not part of the name
      {"abcdefg.x", 12},      // nor is the extension
      {"a/b.c/abcdefg.unity3d", 12},
      {"ab", 4},              // a third of 2 is 0: the name twice
      {"", 0},
      {"界面资源", 12 + 9},     // 4 code units, cut at 1; three bytes each
      {"😀ab", 6 + 5},         // 4 code units, cut at 1 inside the pair: U+FFFD (3 bytes) + "ab"
      {"a😀bcde", 9 + 7},      // 7 code units, cut at 2: the low surrogate alone + "bcde"
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtils::FileOffset(c.name), c.offset) << c.name;
}

TEST_F(FileUtilsBundle, OffsetIsZeroWhenBundlesAreNotProtected) {
  FileUtils::SetBundleEncryptProvider([] { return false; });
  for (const char* name : {"abcdefg", "dir/abcdefg", "abcdefg.x", "界面资源"}) {
    EXPECT_EQ(FileUtils::FileOffset(name), 0) << name;
  }
  FileUtils::SetBundleEncryptProvider(nullptr);  // back to the default: protected
  EXPECT_EQ(FileUtils::FileOffset("abcdefg"), 12);
}

TEST_F(FileUtilsBundle, OffsetIsLogged) {
  scenix::LogCapture log;
  FileUtils::FileOffset("dir/abcdefg.x");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, scenix::LogLevel::Info);
  EXPECT_EQ(log.Entries()[0].text, "FileOffset name:abcdefg,nameByte:12");
}

TEST_F(FileUtilsBundle, ProtectedBundleReadsBackAtItsOffset) {
  // The explicit length keeps the NUL inside the data; without it the string would end after
  // GFBUNDLE.
  const std::string bundle("GFBUNDLE\0\x01 payload bytes \xFF\xFE", 27);
  Write("in/abcdefg", bundle);
  scenix::LogCapture log;
  FileUtils::CopyAndEncryptBundle(Path("in/"), Path("out/sub/"), "abcdefg");

  const std::string written = Read("out/sub/abcdefg");
  EXPECT_EQ(written.substr(0, 12), "abcdefgcdefg");
  const int32_t offset = FileUtils::FileOffset("abcdefg");
  EXPECT_EQ(written.substr(static_cast<size_t>(offset)), bundle);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info,
                           "CopyAndEncryptBundle name:abcdefg,nameByte:12,data:27，allBytes：39"));
}

TEST_F(FileUtilsBundle, NonAsciiNamesAgreeBetweenWriterAndReader) {
  for (const std::string name : {"界面资源", "😀ab", "a😀bcde"}) {
    Write("in/" + name, "BUNDLE");
    FileUtils::CopyAndEncryptBundle(Path("in/"), Path("out/"), name);
    const std::string written = Read("out/" + name);
    // Where the cut splits a surrogate pair, both sides must count the same replacement bytes, or
    // the data would start at the wrong place.
    EXPECT_EQ(written.substr(static_cast<size_t>(FileUtils::FileOffset(name))), "BUNDLE") << name;
  }
}

TEST_F(FileUtilsBundle, MissingSourceWritesNothing) {
  scenix::LogCapture log;
  FileUtils::CopyAndEncryptBundle(Path("in/"), Path("out/"), "missing");
  EXPECT_FALSE(Exists("out"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileUtilsBundle, ExistingTargetIsReplaced) {
  Write("in/abc", "new");
  Write("out/abc", "an older and longer content");
  FileUtils::CopyAndEncryptBundle(Path("in/"), Path("out/"), "abc");
  // 3 / 3 = 1, so the prefix is abc + bc. The old content is longer than these 8 bytes, so a write
  // that did not truncate would leave its tail.
  EXPECT_EQ(Read("out/abc"), "abcbcnew");
}

}  // namespace
