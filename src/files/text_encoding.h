#pragma once
// UTF-8 / UTF-16 / UTF-32 conversions. Text in the host is UTF-8 in std::string; these turn other forms
// into it and replace malformed sequences with U+FFFD, so every decoded text is valid UTF-8.

#include <string>
#include <string_view>

namespace GF::Utils {

// Malformed UTF-8 becomes U+FFFD, one per maximal ill-formed subpart.
std::u16string Utf8ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Returns the text unchanged when it is valid UTF-8, else a copy with U+FFFD for each malformed part.
std::string SanitizeUtf8(std::string text);

// Decodes file bytes: UTF-8 unless a byte-order mark names UTF-16 or UTF-32 (either byte order). The mark
// itself is dropped.
std::string DecodeTextWithByteOrderMark(std::string bytes);

}  // namespace GF::Utils
