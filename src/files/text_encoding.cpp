/*
 * Converts text between UTF-8, UTF-16 and UTF-32 one code point at a time: a reader turns input
 * into a char32_t, and AppendUtf8 or AppendUtf16 writes it out. Malformed input does not stop a
 * conversion but becomes kReplacement. NextUtf8 has one form that tells valid from malformed, for
 * IsValidUtf8, and one for loops that need only the character. DecodeTextWithByteOrderMark picks
 * the reader from the first bytes and falls back to SanitizeUtf8.
 */
#include "files/text_encoding.h"

#include <cstdint>

namespace GF::Utils {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes the code point at s[i] into cp and advances i past it. A malformed sequence answers false with
// cp = U+FFFD and advances past its maximal subpart (the longest prefix that could begin a valid sequence).
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
  // Needs i < s.size(). The lead byte is consumed before any test, so even a failure moves `i` on
  // and the callers' loops end.
  const auto lead = static_cast<unsigned char>(s[i++]);
  cp = kReplacement;
  if (lead < 0x80) {
    cp = lead;
    return true;
  }
  int continuation = 0;
  char32_t value = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // Stray continuation bytes 0x80 to 0xBF, 0xC0 and 0xC1 (which could only start overlong forms)
    // and 0xF5 upwards end here.
    return false;
  }
  for (int k = 0; k < continuation; ++k) {
    if (i >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[i]);
    // The offending byte is not consumed, as it may start the next character: F0 9F 98 41 gives
    // one U+FFFD and then "A".
    if (b < low || b > high) return false;
    value = (value << 6) | (b & 0x3F);
    ++i;
    // Only the first continuation byte has a narrowed range; the later ones take the full 0x80 to
    // 0xBF.
    low = 0x80;
    high = 0xBF;
  }
  cp = value;
  return true;
}

char32_t NextUtf8(std::string_view s, size_t& i) {
  char32_t cp;
  NextUtf8(s, i, cp);
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Keeps the output valid whatever the caller passes: a UTF-32 value of 0x110000 or a lone 0xD800
  // is written as EF BF BD.
  if (cp > 0x10FFFF || IsSurrogate(cp)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // Four, six and six bits go into the three bytes: U+20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, which gives D83D and DE00.
    // `cp` comes from NextUtf8, so it is at most 0x10FFFF and not itself a surrogate.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
  }
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  char32_t cp;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;  // the common case, kept out of the decoder
    } else if (!NextUtf8(s, i, cp)) {
      return false;
    }
  }
  return true;
}

// Reads 16-bit units in the given byte order; an odd trailing byte becomes U+FFFD.
std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Written as i + 1 < size because size() - 1 would wrap around for empty input.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  std::string out = Utf16ToUtf8(units);
  if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacement);
  return out;
}

std::string Utf32BytesToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  for (; i + 3 < bytes.size(); i += 4) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      // The most significant byte must go in first, so little-endian units are read from index 3
      // down to 0.
      const auto byte = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
      v = (v << 8) | byte;
    }
    AppendUtf8(out, v);
  }
  // One to three bytes left over give a single U+FFFD.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) AppendUtf16(out, NextUtf8(text, i));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD there
    }
  }
  return out;
}

std::string SanitizeUtf8(std::string text) {
  if (IsValidUtf8(text)) return text;
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) AppendUtf8(out, NextUtf8(text, i));
  return out;
}

std::string DecodeTextWithByteOrderMark(std::string bytes) {
  const std::string_view view = bytes;
  // The UTF-32 little-endian mark begins with the UTF-16 one, so it is tested first.
  if (StartsWith(view, std::string_view("\xFF\xFE\0\0", 4))) return Utf32BytesToUtf8(view.substr(4), false);
  // The explicit length is needed for the zero bytes: taken as a C string this mark would be
  // empty, and an empty prefix matches every input.
  if (StartsWith(view, std::string_view("\0\0\xFE\xFF", 4))) return Utf32BytesToUtf8(view.substr(4), true);
  if (StartsWith(view, "\xEF\xBB\xBF")) return SanitizeUtf8(bytes.substr(3));
  if (StartsWith(view, "\xFE\xFF")) return Utf16BytesToUtf8(view.substr(2), true);
  if (StartsWith(view, "\xFF\xFE")) return Utf16BytesToUtf8(view.substr(2), false);
  return SanitizeUtf8(std::move(bytes));
}

}  // namespace GF::Utils
