#include "files/md5_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/file_utils.h"

using GF::Utils::FileUtils;
using GF::Utils::Md5Stream;

namespace {

// Bytes of every value, long enough to span many 64-byte MD5 blocks with a ragged end.
std::string AllByteValuesText() {
  std::string text;
  for (int i = 0; text.size() < 10'000; ++i) text += static_cast<char>(i * 131 % 256);
  return text;
}

TEST(Md5Stream, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
  const std::string text = AllByteValuesText();
  // Piece sizes that cut inside, at and across the 64-byte blocks.
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                            std::size_t{4096}, text.size()}) {
    Md5Stream md5;
    for (std::size_t at = 0; at < text.size(); at += piece) {
      md5.Update(text.data() + at, std::min(piece, text.size() - at));
    }
    EXPECT_EQ(md5.Finish(), FileUtils::md5(text)) << "pieces of " << piece;
  }
  Md5Stream nothing;
  nothing.Update(text.data(), 0);
  EXPECT_EQ(nothing.Finish(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Md5Stream, ResetAndFinishStartOverWithoutTheEarlierBytes) {
  Md5Stream md5;
  md5.Update("stale bytes of a first attempt", 30);
  md5.Reset();
  md5.Update("abc", 3);
  EXPECT_EQ(md5.Finish(), "900150983cd24fb0d6963f7d28e17f72");
  // After Finish the stream is empty again and can be used for the next body.
  md5.Update("abc", 3);
  EXPECT_EQ(md5.Finish(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5.Finish(), FileUtils::md5(""));
}

}  // namespace
