/*
 * Checks the MD5 helpers and ComputeHash against fixed digests and against each other. md5 and
 * md5ForBytes hash data in memory, and md5file must give the same digest for the same content on
 * disk. MD5Path also remembers which path gave a hash, so that MD5ToPath can turn it back. That
 * memory lasts between calls, so a test for an unknown hash needs a text that was never passed to
 * MD5Path.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"
#include "files/text_bytes.h"

using GF::Utils::Bytes;
using GF::Utils::FileUtils;

namespace {

using gftest::ToBytes;

TEST(FileUtilsMd5, TextsAndBytesGiveStandardLowerCaseDigests) {
  struct Case {
    std::string text, md5;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"资源/ui_main", "86a6b5a1607c4c42149a0441d3ec07ca"},  // hashed as its UTF-8 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUtils::md5(c.text), c.md5) << c.text;
    EXPECT_EQ(FileUtils::md5ForBytes(ToBytes(c.text)), c.md5) << c.text;
  }
}

TEST(FileUtilsMd5, Md5ToPathReturnsWhatMd5PathHashed) {
  const std::string unknown = FileUtils::md5("never remembered");
  // md5 itself remembers nothing, so its digest is unknown here, and an unknown input comes back
  // unchanged.
  EXPECT_EQ(FileUtils::MD5ToPath(unknown), unknown);
  EXPECT_EQ(FileUtils::MD5ToPath("not even a hash"), "not even a hash");

  const std::string hash = FileUtils::MD5Path("ui/icons/hero");
  EXPECT_EQ(hash, FileUtils::md5("ui/icons/hero"));
  EXPECT_EQ(FileUtils::MD5ToPath(hash), "ui/icons/hero");
  EXPECT_EQ(FileUtils::MD5Path("ui/icons/hero"), hash);  // remembered, same answer
  // The empty path is remembered like the others: the answer is "", not the hash handed back as
  // unknown.
  EXPECT_EQ(FileUtils::MD5ToPath(FileUtils::MD5Path("")), "");
}

class FileUtilsMd5File : public TempDirTest {};

TEST_F(FileUtilsMd5File, HashesTheContentOfSmallEmptyAndMultiChunkFiles) {
  Write("empty", "");
  EXPECT_EQ(FileUtils::md5file(Path("empty")), FileUtils::md5(""));
  Write("abc", "abc");
  EXPECT_EQ(FileUtils::md5file(Path("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // Larger than one read, with an odd tail, so the streamed digest must join the chunks exactly.
  std::string big;
  // The running numbers make the chunks differ, so a lost or swapped one changes the digest. i
  // goes past 290,000, where i * 7919 no longer fits in 32 bits, hence int64_t.
  for (int64_t i = 0; big.size() < (3u << 20) + 777; ++i) big += std::to_string(i * 7919) + ",";
  Write("big", big);
  EXPECT_EQ(FileUtils::md5file(Path("big")), FileUtils::md5(big));
}

TEST_F(FileUtilsMd5File, FailureIsRaisedWithItsCause) {
  try {
    FileUtils::md5file(Path("missing.bin"));
    FAIL() << "no error for a missing file";
  } catch (const GF::Error& e) {
    const std::string message = e.what();
    EXPECT_TRUE(message.starts_with("md5file() fail, error:")) << message;
    EXPECT_NE(message.find("missing.bin"), std::string::npos) << message;
  }
  std::filesystem::create_directories(Path("folder"));
  // On Linux a folder can be opened for reading and fail only at the first read, so a read error
  // must be raised too, not taken for the end of an empty file.
  EXPECT_THROW(FileUtils::md5file(Path("folder")), GF::Error);
}

TEST(FileUtilsComputeHash, MatchesTheReferenceValues) {
  // Reference values from an independent model of the hash (FNV-1a, then the shift-add mix).
  struct Case {
    Bytes data;
    int32_t hash;
  };
  // Holds each byte value once, so the upper half, 128 to 255, is covered as well; sign extension
  // there would change the hash.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  const Case cases[] = {
      {{}, -1494218850},
      {ToBytes("a"), 649470159},
      {ToBytes("abc"), -34757373},
      {{0xFF, 0x80, 0x00, 0x7F}, -2030514382},  // bytes are unsigned
      {ToBytes("The quick brown fox jumps over the lazy dog"), 1122647407},
      {all, 187078151},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtils::ComputeHash(c.data), c.hash) << c.data.size() << " bytes";
}

}  // namespace
