#pragma once
// Rich text: a text widget (kind "richtext") whose text is a small markup, drawn styled instead of
// showing its tags. Tags are in square brackets and close in the reverse order they opened:
//   [color=#rrggbb]...[/color]   also #rrggbbaa
//   [size=N]...[/size]           N pixels, 1 to 200
//   [b]...[/b]                   bold
//   [url=target]...[/url]        a link: a click on it bubbles "onClickLink" with the target as data
// "[[" shows one "[". Whatever is not a well-formed tag (an unknown name, a bad value, a closing tag that
// closes nothing open, a tag never closed) shows as the text it is. A newline breaks the line, and lines
// wrap at spaces to the widget's width.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paneui/object.h"
#include "scenix/color.h"

namespace paneui {

struct RichSpan {
  std::string text;
  std::optional<scenix::Color> color;  // none: the widget's
  int size = 0;                        // 0: the widget's
  bool bold = false;
  std::string link;  // "" outside links
};

std::vector<RichSpan> ParseRichText(std::string_view markup);

// One piece of a span placed on a line, in the widget's coordinates.
struct RichPiece {
  std::size_t span;
  std::string text;
  float x, y, width, height;
};

// How wide a text is at a pixel size. The drawer gives the toolkit its fonts' measure; without one (a
// headless run) an estimate stands in: half the size per character, the whole size for CJK ones.
using TextMeasure = std::function<float(std::string_view text, int pixelSize, bool bold)>;
void SetTextMeasure(TextMeasure measure);
float MeasureText(std::string_view text, int pixelSize, bool bold);

// The spans laid out in lines no wider than `width` (0: no wrapping), `pixelSize` for unsized spans.
std::vector<RichPiece> LayOutRichText(const std::vector<RichSpan>& spans, float width, int pixelSize);

class UIRichText final : public UITextField {
 public:
  static constexpr int kDefaultPixelSize = 20;

  // The text parsed and laid out at the widget's width (kept until either changes).
  const std::vector<RichSpan>& spans() const;
  const std::vector<RichPiece>& pieces() const;
  // The link target at a point of the widget; "" off every link.
  std::string LinkAt(scenix::Vector2 local) const;

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  void Refresh() const;

  mutable std::string parsedText_;
  mutable float laidOutWidth_ = -1;
  mutable unsigned laidOutGeneration_ = 0;
  mutable bool parsed_ = false;
  mutable std::vector<RichSpan> spans_;
  mutable std::vector<RichPiece> pieces_;
};

}  // namespace paneui
