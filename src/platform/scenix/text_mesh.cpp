#include "scenix/text_mesh.h"

#include <array>
#include <string_view>

namespace scenix {
namespace {

constexpr std::array<std::string_view, 6> kTags{"b", "i", "u", "s", "size", "color"};

// Whether tag (the text between < and >) is one of the known opening or closing tags. Only size and
// color take a value, and they need one to open.
bool IsKnownTag(std::string_view tag) {
  const bool closing = !tag.empty() && tag.front() == '/';
  if (closing) tag.remove_prefix(1);
  const std::size_t equals = tag.find('=');
  const std::string_view name = tag.substr(0, equals);
  for (std::string_view known : kTags) {
    if (name != known) continue;
    if (closing) return equals == std::string_view::npos;
    const bool takesValue = known == "size" || known == "color";
    return takesValue ? equals != std::string_view::npos && equals + 1 < tag.size() : equals == std::string_view::npos;
  }
  return false;
}

}  // namespace

void TextMesh::set_text(std::string value) {
  text_ = std::move(value);
  ++version_;
}

void RichLabel::set_text(std::string value) {
  text_ = std::move(value);
  ++version_;
}

std::string RichLabel::GetParsedText() const { return richText ? StripRichTextTags(text_) : text_; }

std::string StripRichTextTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string::npos && IsKnownTag(std::string_view(text).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace scenix
