/*
 * Checks gzip packing in memory (Zip, Unzip, UnzipBytes) and through the file calls that take a
 * compression flag. Most tests pack data and expect it back; the others feed broken streams or too
 * small a bound and expect FormatError. Unzip returns text and repairs malformed UTF-8, so binary
 * data has to go through UnzipBytes to come back unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_temp_dir.h"
#include "files/text_bytes.h"

using GF::Utils::Bytes;
using GF::Utils::FileUtils;

namespace {

using gftest::ToBytes;

std::string JsonLinesText() {
  std::string text;
  // Repetitive on purpose: the names repeat every 37 lines, so the packed size can be expected to
  // fall below a quarter.
  for (int i = 0; i < 20000; ++i) text += "{\"id\":" + std::to_string(i) + ",\"name\":\"单位" + std::to_string(i % 37) + "\"}\n";
  return text;
}

TEST(FileUtilsGzip, WritesOneGzipMemberAtLevelSix) {
  const Bytes packed = FileUtils::Zip("hello hello hello hello");
  // A gzip header takes 10 bytes and the trailer 8, so this also guards the fixed indexes below.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1F);  // gzip magic
  EXPECT_EQ(packed[1], 0x8B);
  EXPECT_EQ(packed[2], 8);  // DEFLATE
  EXPECT_EQ(packed[8], 0);  // extra flags: neither the fastest nor the best level
  // The trailer's size field holds the input length.
  EXPECT_EQ(packed[packed.size() - 4], 23);
}

TEST(FileUtilsGzip, RoundTripsTextAndBinaryData) {
  const std::string text = JsonLinesText();
  const Bytes packed = FileUtils::Zip(text);
  EXPECT_LT(packed.size(), text.size() / 4);
  EXPECT_EQ(FileUtils::Unzip(packed), text);
  EXPECT_EQ(FileUtils::Zip(ToBytes(text)), packed);  // text is compressed as its UTF-8 bytes

  Bytes binary(300000);
  // Random bytes hardly compress, which covers output about as large as its input; the fixed seed
  // keeps the data the same on each run.
  std::mt19937 random(7);
  for (uint8_t& b : binary) b = static_cast<uint8_t>(random());
  EXPECT_EQ(FileUtils::UnzipBytes(FileUtils::Zip(binary)), binary);
}

TEST(FileUtilsGzip, EmptyInputCompressesToNothingAndBack) {
  // Empty input gives no bytes at all, not a gzip member with an empty body, so unpacking has to
  // accept zero bytes as valid.
  EXPECT_TRUE(FileUtils::Zip("").empty());
  EXPECT_TRUE(FileUtils::Zip(Bytes{}).empty());
  EXPECT_EQ(FileUtils::Unzip({}), "");
  EXPECT_TRUE(FileUtils::UnzipBytes({}).empty());
}

TEST(FileUtilsGzip, ConsecutiveMembersAreReadInOrder) {
  Bytes joined = FileUtils::Zip("first,");
  const Bytes second = FileUtils::Zip("second");
  joined.insert(joined.end(), second.begin(), second.end());
  EXPECT_EQ(FileUtils::Unzip(joined), "first,second");
}

TEST(FileUtilsGzip, DataThatIsNotGzipRaisesAFormatError) {
  const Bytes packed = FileUtils::Zip(JsonLinesText());
  Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  Bytes corrupt = packed;
  corrupt[packed.size() / 2] ^= 0xFF;
  Bytes trailingGarbage = packed;
  // The member before this byte is complete and correct; what follows it must be another member or
  // the end of the data.
  trailingGarbage.push_back('x');
  const Bytes zlibStream = {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
  for (const Bytes& bad : {ToBytes("plain text, not gzip"), truncated, corrupt, trailingGarbage, zlibStream}) {
    EXPECT_THROW(FileUtils::UnzipBytes(bad), GF::FormatError);
    EXPECT_THROW(FileUtils::Unzip(bad), GF::FormatError);
  }
  try {
    FileUtils::Unzip(ToBytes("plain text"));
  } catch (const GF::FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("gzip"), std::string::npos) << e.what();
  }
}

TEST(FileUtilsGzip, ABoundedUnzipRefusesAStreamThatInflatesPastIt) {
  const std::string text(100'000, 'z');
  const Bytes packed = FileUtils::Zip(text);
  EXPECT_EQ(FileUtils::Unzip(packed, text.size()), text);
  // The bound is inclusive: 100,000 bytes pass at 100,000 and fail at 99,999. A bound of 0 is a
  // real limit, not a sign for "no limit".
  for (size_t bound : {text.size() - 1, size_t{1000}, size_t{0}}) {
    SCOPED_TRACE(bound);
    EXPECT_THROW(FileUtils::Unzip(packed, bound), GF::FormatError);
  }
  // Two members: the bound counts the whole output, not one member's.
  Bytes joined = FileUtils::Zip(text);
  joined.insert(joined.end(), packed.begin(), packed.end());
  // Each member inflates to 100,000 bytes and would fit under 100,010 alone; together they make
  // 200,000.
  EXPECT_THROW(FileUtils::Unzip(joined, text.size() + 10), GF::FormatError);
}

TEST(FileUtilsGzip, UnzipDecodesMalformedUtf8AsReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xBD
  // escape.
  EXPECT_EQ(FileUtils::Unzip(FileUtils::Zip(Bytes{'a', 0xFF, 'b'})), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(FileUtils::UnzipBytes(FileUtils::Zip(Bytes{'a', 0xFF, 'b'})), (Bytes{'a', 0xFF, 'b'}));
}

class FileUtilsCompressedFiles : public TempDirTest {};

TEST_F(FileUtilsCompressedFiles, CompressedWritesReadBackThroughGetFileText) {
  FileUtils::WriteTextFile(Path("a/text.gz"), "压缩的文本", true);
  EXPECT_EQ(FileUtils::GetFileText(Path("a/text.gz"), true), "压缩的文本");
  // Shows that the file on disk really is packed; the round trip alone would also pass if both
  // calls ignored the flag.
  EXPECT_NE(Read("a/text.gz"), "压缩的文本");

  FileUtils::WriteFile(Path("b/bytes.gz"), ToBytes("some bytes"), true);
  EXPECT_EQ(FileUtils::UnzipBytes(ToBytes(Read("b/bytes.gz"))), ToBytes("some bytes"));

  // Empty data makes an empty file, which reads back as "".
  FileUtils::WriteFile(Path("empty.gz"), {}, true);
  EXPECT_TRUE(Exists("empty.gz"));
  EXPECT_EQ(Read("empty.gz"), "");
  EXPECT_EQ(FileUtils::GetFileText(Path("empty.gz"), true), "");

  // A missing file reads as empty text, while a file that exists but is not gzip raises an error.
  EXPECT_EQ(FileUtils::GetFileText(Path("missing.gz"), true), "");
  Write("plain.txt", "not compressed");
  EXPECT_THROW(FileUtils::GetFileText(Path("plain.txt"), true), GF::FormatError);
  EXPECT_EQ(FileUtils::GetFileText(Path("plain.txt"), false), "not compressed");
}

}  // namespace
