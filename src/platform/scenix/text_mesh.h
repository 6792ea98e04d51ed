#pragma once
// Text shown in the world: the plain 3D text mesh and the rich-text label. Each counts the changes of
// its text (textVersion), which is when the drawer rebuilds its mesh; setting a text rebuilds even when
// it equals the old one, so callers that want to spare the work compare first.

#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/component.h"
#include "scenix/text_anchor.h"

namespace scenix {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh final : public Component {
 public:
  std::shared_ptr<Font> font;
  int fontSize = 0;  // 0: the font's own size
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  Color color = Color::white;
  int anchor = static_cast<int>(TextAnchor::UpperLeft);   // a TextAnchor
  int alignment = static_cast<int>(TextAlignment::Left);  // a TextAlignment
  bool richText = true;

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  int textVersion() const { return version_; }

 private:
  std::string text_;
  int version_ = 0;
};

// A label whose text carries markup: <b>, <i>, <u>, <s>, <size=..>, <color=#rrggbb[aa]> or <color=name>,
// each closed by its </...>. The drawer styles the runs; GetParsedText() is what it shows.
class RichLabel final : public Behaviour {
 public:
  std::shared_ptr<Font> font;
  float fontSize = 36.0f;
  Color color = Color::white;
  int alignment = static_cast<int>(TextAlignment::Left);  // a TextAlignment
  bool richText = true;
  bool enableWordWrapping = true;

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  int textVersion() const { return version_; }
  // The text without its markup (the markup is kept when richText is off).
  std::string GetParsedText() const;

 private:
  std::string text_;
  int version_ = 0;
};

// The text without the markup tags RichLabel understands; anything else in angle brackets stays.
std::string StripRichTextTags(const std::string& text);

}  // namespace scenix
