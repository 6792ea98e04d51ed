#include <gtest/gtest.h>

#include <string>

#include "files/text_encoding.h"

using namespace GF::Utils;

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(TextEncoding, MalformedUtf8BecomesOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string bytes, text;
  };
  const std::string r = kReplacement;
  const Case cases[] = {
      {"plain ascii", "plain ascii"},
      {"h\xC3\xA9 \xE7\x95\x8C \xF0\x9F\x98\x80", "h\xC3\xA9 \xE7\x95\x8C \xF0\x9F\x98\x80"},  // valid, kept
      {"\xEF\xBF\xBD", r},                       // U+FFFD itself is valid
      {"\x80", r},                               // lone continuation byte
      {"\xC0\xAF", r + r},                       // overlong lead bytes never start a sequence
      {"\xE0\x80\x80", r + r + r},               // overlong three-byte form
      {"\xED\xA0\x80", r + r + r},               // an encoded surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},       // above U+10FFFF
      {"\xE7\x95", r},                           // truncated sequence: one replacement
      {"\xF0\x9F\x98" "a", r + "a"},             // truncated, then ASCII
      {"\xE7\x95\xE7\x95\x8C", r + "\xE7\x95\x8C"},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(TextEncoding, Utf16RoundTripsAndReplacesLoneSurrogates) {
  const std::string text = "a\xC3\xA9\xE7\x95\x8C\xF0\x9F\x98\x80";  // a, é, 界, 😀
  const std::u16string units = Utf8ToUtf16(text);
  EXPECT_EQ(units, (std::u16string{u'a', 0xE9, 0x754C, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(units), text);
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE00, u'x', 0xD83D}), std::string(kReplacement) + "x" + kReplacement);
}

}  // namespace
