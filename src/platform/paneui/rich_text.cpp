/*
 * Markup is cut into tokens, tokens become spans of one style each, and spans become pieces placed
 * on lines; the widget caches the spans and pieces and looks for links among the pieces. Tags are
 * paired while tokenizing, so the span builder only pushes and pops styles for matched pairs and
 * takes the rest as text. Widths come from one measure shared by the whole process, whose
 * generation number tells a widget that its layout is stale.
 */
#include "paneui/rich_text.h"

#include <algorithm>
#include <charconv>

namespace paneui {
namespace {

struct RichToken {
  enum class Kind { Text, Open, Close } kind = Kind::Text;
  std::string raw;  // the text, or the tag as written
  std::string name;
  std::string value;
  bool matched = false;
};

std::optional<scenix::Color> RichColorNamed(std::string_view value) {
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Three rounds for "#rrggbb", four with alpha: "#ff8000" gives 1, 0.502, 0 and keeps the preset
  // alpha of 1.
  for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
    unsigned byte = 0;
    const char* first = value.data() + 1 + i * 2;
    auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // Parsing "1g" stops after the 1 without an error, so only the end test refuses it.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return scenix::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> RichSizeNamed(std::string_view value) {
  int size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number, so "12px" fails; 0 is refused as well, since a span size of
  // 0 stands for the widget's own.
  if (error != std::errc() || end != value.data() + value.size() || size < 1 || size > 200) return std::nullopt;
  return size;
}

bool IsRichTagName(std::string_view name) { return name == "color" || name == "size" || name == "b" || name == "url"; }

// A tag's inside ("color=#ff0000", "/b") as a token; a text token when it is no tag.
RichToken RichTagToken(std::string_view inside) {
  RichToken token;
  token.raw = "[" + std::string(inside) + "]";
  if (inside.starts_with('/')) {
    if (IsRichTagName(inside.substr(1))) {
      token.kind = RichToken::Kind::Close;
      token.name = inside.substr(1);
    }
    return token;
  }
  // The first '=' splits, so a link target may hold more of them: "url=a?b=c" has the value
  // "a?b=c".
  const auto equals = inside.find('=');
  const std::string_view name = inside.substr(0, equals);
  const std::string_view value = equals == std::string_view::npos ? std::string_view() : inside.substr(equals + 1);
  const bool hasValue = equals != std::string_view::npos;
  // Values are checked here, before the token can become an Open one; ParseRichText relies on that
  // when it reads them again. "[b=1]" and "[url=]" stay text.
  const bool valid = (name == "b" && !hasValue) || (name == "color" && RichColorNamed(value)) ||
                     (name == "size" && RichSizeNamed(value)) || (name == "url" && !value.empty());
  if (!valid) return token;
  token.kind = RichToken::Kind::Open;
  token.name = name;
  token.value = value;
  return token;
}

std::vector<RichToken> RichTokens(std::string_view markup) {
  std::vector<RichToken> tokens;
  const auto text = [&](std::string_view part) {
    if (part.empty()) return;
    if (tokens.empty() || tokens.back().kind != RichToken::Kind::Text) tokens.emplace_back();
    tokens.back().raw.append(part);
  };
  std::size_t at = 0;
  while (at < markup.size()) {
    const auto open = markup.find('[', at);
    text(markup.substr(at, open - at));
    if (open == std::string_view::npos) break;
    // Tested before any search for a tag, so "[[b]" shows as "[b]".
    if (markup.substr(open).starts_with("[[")) {
      text("[");
      at = open + 2;
      continue;
    }
    const auto close = markup.find(']', open);
    if (close == std::string_view::npos) {
      text(markup.substr(open));
      break;
    }
    tokens.push_back(RichTagToken(markup.substr(open + 1, close - open - 1)));
    at = close + 1;
  }
  // Pairs close in the reverse order they opened; the rest is text.
  std::vector<std::size_t> opened;
  // Only the innermost open tag can be closed. In "[b]x[/size]y[/b]" the stray "[/size]" stays
  // text and the b pair still matches; in "[b][size=30]x[/b]" the open size tag blocks "[/b]", so
  // all three tags stay text. Matched pairs therefore nest properly.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == RichToken::Kind::Open) opened.push_back(i);
    if (tokens[i].kind != RichToken::Kind::Close || opened.empty()) continue;
    if (tokens[opened.back()].name != tokens[i].name) continue;
    tokens[opened.back()].matched = tokens[i].matched = true;
    opened.pop_back();
  }
  return tokens;
}

bool SameRichStyle(const RichSpan& a, const RichSpan& b) {
  return a.color == b.color && a.size == b.size && a.bold == b.bold && a.link == b.link;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view markup) {
  std::vector<RichSpan> spans;
  std::vector<RichSpan> styles{RichSpan{}};  // the style in force, innermost last (texts left empty)
  for (const auto& token : RichTokens(markup)) {
    if (token.matched && token.kind == RichToken::Kind::Open) {
      // Starts from a copy of the enclosing style, so nested tags add up.
      RichSpan style = styles.back();
      if (token.name == "color") style.color = RichColorNamed(token.value);
      if (token.name == "size") style.size = *RichSizeNamed(token.value);
      if (token.name == "b") style.bold = true;
      if (token.name == "url") style.link = token.value;
      styles.push_back(std::move(style));
      continue;
    }
    if (token.matched) {
      // Only matched tokens push or pop, so the plain style at the bottom is never removed.
      styles.pop_back();
      continue;
    }
    // Text of equal style joins the span before it, even across tags: "a[b][/b]c" gives the single
    // span "ac".
    if (!spans.empty() && SameRichStyle(spans.back(), styles.back())) {
      spans.back().text += token.raw;
    } else {
      spans.push_back(styles.back());
      spans.back().text = token.raw;
    }
  }
  return spans;
}

namespace {

struct InstalledMeasure {
  TextMeasure measure;
  unsigned generation = 0;  // layouts made with another measure are made again
};

InstalledMeasure& InstalledTextMeasure() {
  static InstalledMeasure installed;
  return installed;
}

// Counts characters (not bytes), CJK ones twice, as halves of the size.
float EstimatedTextWidth(std::string_view text, int pixelSize) {
  float halves = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length and the bytes after it are not read, so a character cut
    // off at the end just ends the loop. Two ASCII letters and one three-byte character make 4
    // halves, 40 wide at size 20.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    halves += length >= 3 ? 2 : 1;  // three bytes and more: CJK and the like
    i += length;
  }
  return halves * static_cast<float>(pixelSize) / 2;
}

}  // namespace

// An empty function brings the estimate back. Nothing is laid out here: widgets notice the new
// generation when their spans or pieces are next asked for.
void SetTextMeasure(TextMeasure measure) {
  auto& installed = InstalledTextMeasure();
  installed.measure = std::move(measure);
  ++installed.generation;
}

float MeasureText(std::string_view text, int pixelSize, bool bold) {
  if (const auto& measure = InstalledTextMeasure().measure) return measure(text, pixelSize, bold);
  return EstimatedTextWidth(text, pixelSize);
}

// Fills lines greedily, word by word. With the estimate at size 20 and width 100, "hello " takes
// 60 and "world" needs 50, so "world" starts a second line at y 25.
std::vector<RichPiece> LayOutRichText(const std::vector<RichSpan>& spans, float width, int pixelSize) {
  constexpr float kLineSpacing = 1.25f;
  std::vector<RichPiece> pieces;
  std::size_t lineStart = 0;
  float x = 0, lineTop = 0, lineHeight = static_cast<float>(pixelSize) * kLineSpacing;
  // A line's height is known only once its largest text is placed, so y and height are filled in
  // here for all its pieces. A line without pieces still moves lineTop down.
  const auto endLine = [&] {
    for (std::size_t i = lineStart; i < pieces.size(); ++i) {
      pieces[i].y = lineTop;
      pieces[i].height = lineHeight;
    }
    lineStart = pieces.size();
    lineTop += lineHeight;
    lineHeight = static_cast<float>(pixelSize) * kLineSpacing;
    x = 0;
  };
  for (std::size_t s = 0; s < spans.size(); ++s) {
    const RichSpan& span = spans[s];
    const int size = span.size > 0 ? span.size : pixelSize;
    std::string_view rest = span.text;
    while (!rest.empty()) {
      if (rest.front() == '\n') {
        // The newline counts at its own span's size, so an empty line inside a size 40 span is 50
        // high.
        lineHeight = std::max(lineHeight, static_cast<float>(size) * kLineSpacing);
        endLine();
        rest.remove_prefix(1);
        continue;
      }
      // A word and the spaces after it.
      std::size_t end = rest.find_first_of(" \n");
      end = end == std::string_view::npos ? rest.size() : end;
      const std::size_t wordEnd = end;
      while (end < rest.size() && rest[end] == ' ') ++end;
      const std::string_view chunk = rest.substr(0, end);
      // The fit is tested without the trailing spaces, which may hang over the edge. When the rest
      // starts with a space the word is empty and the chunk is just the spaces, so the loop still
      // advances.
      const float wordWidth = MeasureText(rest.substr(0, wordEnd), size, span.bold);
      // A word wider than the whole line is not split: at x 0 it is placed as it is, instead of
      // ending empty lines forever.
      if (width > 0 && x > 0 && x + wordWidth > width) endLine();
      const float chunkWidth = MeasureText(chunk, size, span.bold);
      // The size test keeps a span that wraps from growing its piece on the previous line, and
      // guards back() when there are no pieces yet.
      const bool joins = pieces.size() > lineStart && pieces.back().span == s;
      if (joins) {
        pieces.back().text.append(chunk);
        pieces.back().width += chunkWidth;
      } else {
        pieces.push_back({s, std::string(chunk), x, 0, chunkWidth, 0});
      }
      x += chunkWidth;
      lineHeight = std::max(lineHeight, static_cast<float>(size) * kLineSpacing);
      rest.remove_prefix(end);
    }
  }
  // The last line needs this too, or its pieces would keep y and height 0.
  endLine();
  return pieces;
}

void UIRichText::Refresh() const {
  if (!parsed_ || parsedText_ != text) {
    spans_ = ParseRichText(text);
    parsedText_ = text;
    parsed_ = true;
    // Makes the layout stale, as the new spans may be laid out at an unchanged width.
    laidOutWidth_ = -1;
  }
  const unsigned generation = InstalledTextMeasure().generation;
  if (laidOutWidth_ != width() || laidOutGeneration_ != generation) {
    pieces_ = LayOutRichText(spans_, width(), kDefaultPixelSize);
    laidOutWidth_ = width();
    laidOutGeneration_ = generation;
  }
}

const std::vector<RichSpan>& UIRichText::spans() const {
  Refresh();
  return spans_;
}

const std::vector<RichPiece>& UIRichText::pieces() const {
  Refresh();
  return pieces_;
}

std::string UIRichText::LinkAt(scenix::Vector2 local) const {
  // pieces() refreshes first, so the span indexes fit spans_. Right and bottom edges are excluded,
  // so a point on the border of two neighbours belongs to the later one.
  for (const auto& piece : pieces()) {
    const bool inside = local.x >= piece.x && local.x < piece.x + piece.width && local.y >= piece.y &&
                        local.y < piece.y + piece.height;
    if (inside) return spans_[piece.span].link;
  }
  return "";
}

void UIRichText::HandleEvent(EventContext& context) {
  if (context.type() != events::kClick) return;
  const std::string link = LinkAt(RootToLocal(context.input().position));
  if (link.empty()) return;
  // The link goes out as a second event from this widget, carrying the click's own input; the
  // click itself is left as it was.
  auto told = std::make_shared<EventContext>(shared_from_this(), std::string(events::kClickLink), context.input());
  told->data = link;
  Dispatch(told);
}

}  // namespace paneui
