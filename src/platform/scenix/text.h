#pragma once
// Small text helpers shared by parsers of the engine's and the host's text formats.

#include <string_view>
#include <vector>

namespace scenix {

// `text` without leading and trailing ASCII white space (space, tab, line ends, vertical tab, form feed).
inline std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The pieces of `text` between every `separator`: n separators give n + 1 pieces, empty ones included.
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const auto at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace scenix
