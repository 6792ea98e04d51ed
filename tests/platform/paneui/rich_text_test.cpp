// Rich text: the markup, its layout and its links.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "paneui/rich_text.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using paneui::RichSpan;

// "text" plain, "text{b,#rrggbbaa,size,->link}" styled, spans joined by "|".
std::string Described(const std::vector<RichSpan>& spans) {
  // Turns spans into one string, so that a whole parse can be compared with a literal. Styles come
  // in a fixed order, and a span without any gets no braces: bold blue "x" followed by bold "y"
  // reads "x{b,#0000ffff}|y{b}".
  std::string out;
  for (const auto& span : spans) {
    if (!out.empty()) out += "|";
    out += span.text;
    std::vector<std::string> style;
    if (span.bold) style.push_back("b");
    if (span.color) {
      // Adding a half rounds to the nearest byte. Without it, 0x80 stored as 128 / 255 could come
      // back just under 128 and be cut to 7f.
      const auto byte = [](float v) { return fmt::format("{:02x}", static_cast<int>(v * 255 + 0.5f)); };
      style.push_back("#" + byte(span.color->r) + byte(span.color->g) + byte(span.color->b) + byte(span.color->a));
    }
    // A size of 0 means the span sets none of its own, so it is left out, as an empty link is.
    if (span.size > 0) style.push_back(std::to_string(span.size));
    if (!span.link.empty()) style.push_back("->" + span.link);
    for (std::size_t i = 0; i < style.size(); ++i) out += (i == 0 ? "{" : ",") + style[i];
    if (!style.empty()) out += "}";
  }
  return out;
}

TEST(RichTextTest, MarkupBecomesStyledSpansAndWhatIsNoTagShowsAsText) {
  struct Case {
    const char* markup;
    const char* spans;
  };
  // A closing tag counts only if it matches the innermost open one. In "[b][size=10]x[/b][/size]"
  // the "[/b]" meets an open size and becomes text, "[/size]" closes the size, and the "[b]" left
  // open at the end turns back into text.
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a [b]bold[/b] c", "a |bold{b}| c"},
      {"[color=#ff0000]red[/color]", "red{#ff0000ff}"},
      {"[color=#00ff0080]half[/color]", "half{#00ff0080}"},
      {"[size=30]big[/size]", "big{30}"},
      {"[url=shop]Open[/url]", "Open{->shop}"},
      {"[b][color=#0000ff]x[/color]y[/b]", "x{b,#0000ffff}|y{b}"},
      // Malformed: shown as written.
      {"[b]never closed", "[b]never closed"},
      {"[/b]closes nothing", "[/b]closes nothing"},
      {"[colour=#ff0000]x[/colour]", "[colour=#ff0000]x[/colour]"},
      {"[color=red]x[/color]", "[color=red]x[/color]"},
      {"[size=0]x[/size] [size=abc]y", "[size=0]x[/size] [size=abc]y"},
      {"[url=]x[/url]", "[url=]x[/url]"},
      {"[b=1]x[/b]", "[b=1]x[/b]"},
      {"[b]x[/color][/b]", "x[/color]{b}"},
      {"[b][size=10]x[/b][/size]", "[b]|x[/b]{10}"},
      {"[[b]] and [b", "[b]] and [b"},
      {"a ] b [", "a ] b ["},
  };
  for (const auto& c : cases) EXPECT_EQ(Described(paneui::ParseRichText(c.markup)), c.spans) << c.markup;

  std::string deep;
  // Makes 20,000 open tags. The result has to equal the input exactly, so the unclosed tags must
  // also end up in one plain span: several would be joined by "|".
  for (int i = 0; i < 10000; ++i) deep += "[b][size=12]";
  EXPECT_EQ(Described(paneui::ParseRichText(deep)), deep);  // nothing closes: all text, and no deep recursion
}

// Without a drawer the estimate is half the size per character: 10 units at the default 20.
TEST(RichTextTest, SpansAreLaidOutInLinesThatWrapAtSpaces) {
  // Writes each placed piece as its text, position and size. A width of 0 turns wrapping off, and
  // 20 is the size of text that sets none.
  const auto placed = [](const char* markup, float width) {
    std::string out;
    for (const auto& p : paneui::LayOutRichText(paneui::ParseRichText(markup), width, 20)) {
      out += fmt::format("[{}]@{},{} {}x{} ", p.text, p.x, p.y, p.width, p.height);
    }
    return out;
  };
  // At size 40 a character is 20 wide, so "AB" takes 40 and " cd" starts there. Both pieces get
  // the height of the tallest text on the line: 40 * 1.25 = 50, where size 20 alone gives 25.
  EXPECT_EQ(placed("[size=40]AB[/size] cd", 0), "[AB]@0,0 40x50 [ cd]@40,0 30x50 ");
  // Seven characters need 70 units and only 50 are there. The line breaks after the space, which
  // stays on the first line and counts towards its width of 40.
  EXPECT_EQ(placed("aaa bbb", 50), "[aaa ]@0,0 40x25 [bbb]@0,25 30x25 ");
  EXPECT_EQ(placed("one\ntwo", 0), "[one]@0,0 30x25 [two]@0,25 30x25 ");
  // Chinese characters count as a full size each: 2 * 20 + 3 * 10 = 70.
  EXPECT_EQ(placed("世界 ok", 0), "[世界 ok]@0,0 70x25 ");
}

TEST_F(ToolkitTest, ATapOnALinkOfARichTextTellsItsTarget) {
  const char* package = R"({"id": "r0", "name": "Rich", "dependencies": [], "items": [
      {"id": "w", "name": "W", "kind": "component", "width": 400, "height": 100, "children": [
        {"name": "_txtNews", "kind": "richtext", "width": 400, "height": 30,
         "text": "Go to [url=shop]the shop[/url] now"}]}]})";
  ASSERT_TRUE(paneui::UIPackage::AddPackage(
      Bundle("rich_pkg", {{"ui/rich_pkg", scenix::AssetType::UIPackage, CompactJson(package)}})));
  auto window = std::dynamic_pointer_cast<paneui::UIComponent>(paneui::UIPackage::CreateObject("Rich", "W"));
  ASSERT_TRUE(window);
  window->SetPosition(100, 50);
  paneui::UIRoot::inst()->AddChild(window);
  auto news = std::dynamic_pointer_cast<paneui::UIRichText>(window->GetChild("_txtNews"));
  ASSERT_TRUE(news);
  std::vector<std::string> heard;
  news->AddEventListener(paneui::events::kClickLink, [&](const auto& context) { heard.push_back(context->data); });
  news->AddEventListener(paneui::events::kClick, [&](const auto&) { heard.push_back("click"); });

  StageDriver stage;
  // In the text this is x 100. "Go to " takes 6 * 10 = 60 units and the link's eight characters
  // another 80.
  stage.Tap(100 + 100, 60);  // "the shop" spans 60 to 140 of the text
  stage.Tap(100 + 20, 60);   // "Go"
  // A tap on the link tells the link first and then the ordinary click. The tap on "Go" gives only
  // the click.
  EXPECT_THAT(heard, ::testing::ElementsAre("shop", "click", "click"));
  EXPECT_EQ(news->LinkAt({139, 5}), "shop");
  EXPECT_EQ(news->LinkAt({141, 5}), "");
}

}  // namespace
}  // namespace paneui_test
