// Relations: a window made for the design size, shown on screens of other shapes.

#include <gmock/gmock.h>

#include "paneui/error.h"
#include "paneui/load_errors.h"
#include "paneui/relations.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using paneui::RelationSide;
using paneui::RelationType;
using paneui::UIComponent;
using paneui::UIObject;

// Made for 1136 x 640: a close button in the top right corner, a bar along the bottom, a dialog in the
// centre with a label beside it, a background over everything.
const char* const kHudPackage = R"({
  "id": "h0", "name": "Hud", "dependencies": [],
  "items": [
    { "id": "w1", "name": "HudWindow", "kind": "component", "width": 1136, "height": 640,
      "children": [
        { "name": "bg", "kind": "image", "width": 1136, "height": 640, "relations": [ { "type": "size" } ] },
        { "name": "close", "kind": "button", "x": 1080, "y": 16, "width": 40, "height": 40,
          "relations": [ { "target": "", "type": "right-right,top-top" } ] },
        { "name": "bar", "kind": "component", "x": 0, "y": 580, "width": 1136, "height": 60,
          "relations": [ { "type": "left-left, right-right, bottom-bottom" } ] },
        { "name": "dialog", "kind": "component", "x": 368, "y": 170, "width": 400, "height": 300,
          "relations": [ { "type": "center-center,middle-middle" } ] },
        { "name": "label", "kind": "text", "x": 780, "y": 170, "width": 120, "height": 30,
          "relations": [ { "target": "dialog", "type": "left-right,top-top" } ] } ] }
  ] })";

// Compares floats exactly, which works because the tests use sizes whose differences and halves
// are whole numbers.
struct Place {
  float x, y, width, height;
  bool operator==(const Place&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Place's namespace.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Place& p, std::ostream* os) { *os << p.x << "," << p.y << " " << p.width << "x" << p.height; }

Place PlaceOf(const UIObject& object) { return {object.x(), object.y(), object.width(), object.height()}; }

class RelationsTest : public ToolkitTest {
 protected:
  // The package has to be added before CreateObject can find "Hud" by name. A failed ASSERT here
  // also keeps the test body from running, so the tests use window unchecked.
  void SetUp() override {
    ToolkitTest::SetUp();
    hud = paneui::UIPackage::AddPackage(
        Bundle("hud_pkg", {{"ui/hud_pkg", scenix::AssetType::UIPackage, CompactJson(kHudPackage)}}));
    ASSERT_TRUE(hud);
    window = std::dynamic_pointer_cast<UIComponent>(paneui::UIPackage::CreateObject("Hud", "HudWindow"));
    ASSERT_TRUE(window);
    paneui::UIRoot::inst()->AddChild(window);
    window->MakeFullScreen();
  }
  // The child is dereferenced without a check, so the name must be one from kHudPackage.
  Place Child(const char* name) const { return PlaceOf(*window->GetChild(name)); }

  std::shared_ptr<paneui::UIPackage> hud;
  std::shared_ptr<UIComponent> window;
  StageDriver stage;
};

TEST_F(RelationsTest, AWindowMadeForTheDesignSizeFitsOtherScreens) {
  // The screen is given in pixels and the expected root in units. Fitting the height of 1920 x 960
  // scales by 960 / 640 = 1.5, so the root is 1920 / 1.5 = 1280 wide and stays 640 high.
  struct Screen {
    const char* name;
    paneui::ScaleMode mode;
    float width, height;  // pixels
    float rootWidth, rootHeight;
  };
  // One window goes through all the rows in turn, so each starts from the layout the last one
  // left. The final row returns to the design size and would show any drift that had built up.
  const Screen screens[] = {
      {"wider, fit height", paneui::ScaleMode::FitHeight, 1920, 960, 1280, 640},
      {"taller, fit width", paneui::ScaleMode::FitWidth, 1136, 852, 1136, 852},
      {"much wider, fit height", paneui::ScaleMode::FitHeight, 2400, 960, 1600, 640},
      {"the design size again", paneui::ScaleMode::FitHeight, 1136, 640, 1136, 640},
  };
  const auto root = paneui::UIRoot::inst();
  for (const auto& screen : screens) {
    root->SetDesignResolution(1136, 640, screen.mode);
    root->FitTo(screen.width, screen.height);
    // Relations are solved in the stage's frame, so the children are still in their old places
    // until this runs.
    stage.Frame();
    // How far the root has outgrown the design size. In the first row dw is 144 and dh is 0: the
    // close button tied to the right edge moves the full 144 to 1224, and the centred dialog moves
    // half of it, to 440.
    const float dw = screen.rootWidth - 1136, dh = screen.rootHeight - 640;
    SCOPED_TRACE(screen.name);
    EXPECT_EQ(PlaceOf(*window), (Place{0, 0, screen.rootWidth, screen.rootHeight}));
    EXPECT_EQ(Child("bg"), (Place{0, 0, 1136 + dw, 640 + dh}));
    EXPECT_EQ(Child("close"), (Place{1080 + dw, 16, 40, 40}));
    EXPECT_EQ(Child("bar"), (Place{0, 580 + dh, 1136 + dw, 60}));
    EXPECT_EQ(Child("dialog"), (Place{368 + dw / 2, 170 + dh / 2, 400, 300}));
    // The label is tied to the dialog and not to the window. The dialog moves by half the growth
    // and keeps its size, so the label moves with it and the gap of 780 - 768 = 12 stays.
    EXPECT_EQ(Child("label"), (Place{780 + dw / 2, 170 + dh / 2, 120, 30}));
  }
}

TEST_F(RelationsTest, RelationsFollowOnlyOnceAFrameAndKeepWhatAScriptMoved) {
  const auto close = window->GetChild("close");
  close->SetPosition(1000, 100);  // a script's own place stays until the window changes
  stage.Frame();
  EXPECT_EQ(PlaceOf(*close), (Place{1000, 100, 40, 40}));
  // Two changes before one frame are solved together: the window grows by 200 in all, and the
  // button goes from where the script put it, 1000, to 1200 rather than back to its place in the
  // package.
  window->SetSize(1236, 640);
  window->SetSize(1336, 640);
  EXPECT_EQ(PlaceOf(*close), (Place{1000, 100, 40, 40}));  // not before the frame's solve
  stage.Frame();
  EXPECT_EQ(PlaceOf(*close), (Place{1200, 100, 40, 40}));

  // With the relation still in place, shrinking the window by 200 would pull the button back to
  // 1000.
  close->RemoveRelation(*window, "right-right");
  window->SetSize(1136, 640);
  stage.Frame();
  EXPECT_EQ(close->x(), 1200);
}

TEST_F(RelationsTest, TypesAreParsedAndBadOnesRefused) {
  using Types = std::vector<RelationType>;
  EXPECT_EQ(paneui::ParseRelationTypes("left-right"), (Types{{RelationSide::Left, RelationSide::Right}}));
  EXPECT_EQ(paneui::ParseRelationTypes("size"),
            (Types{{RelationSide::Width, RelationSide::Width}, {RelationSide::Height, RelationSide::Height}}));
  // Spaces around a pair are skipped, and the pairs come out in the order they are written.
  EXPECT_EQ(paneui::ParseRelationTypes(" middle-bottom ,center-center"),
            (Types{{RelationSide::Middle, RelationSide::Bottom}, {RelationSide::Center, RelationSide::Center}}));
  // A pair must join two sides of the same axis, so "left-top" and "top-right" fail. "width-width"
  // is refused as written, although "size" yields that very pair, and a trailing comma leaves an
  // empty part that spoils the whole text.
  for (const char* bad : {"", "left", "left-top", "top-right", "width-width", "left-right,", "sideways"}) {
    EXPECT_EQ(paneui::ParseRelationTypes(bad), std::nullopt) << bad;
  }
  const auto close = window->GetChild("close");
  // Where the parser returns nullopt, AddRelation throws. It also refuses a null target and an
  // object tied to itself.
  EXPECT_THROW(close->AddRelation(window, "left-top"), paneui::Error);
  EXPECT_THROW(close->AddRelation(nullptr, "size"), paneui::Error);
  EXPECT_THROW(close->AddRelation(close, "size"), paneui::Error);
}

TEST_F(RelationsTest, TwoSiblingsTiedToEachOtherSettleWithinTheFrame) {
  const auto dialog = window->GetChild("dialog");
  const auto label = window->GetChild("label");
  // This closes a loop: the label follows the dialog's right side and the dialog now follows the
  // label's left, so every move of one asks for a move of the other.
  dialog->AddRelation(label, "left-left");  // the label already follows the dialog's right side
  dialog->SetPosition(dialog->x() + 10, dialog->y());
  stage.Frame();  // ends, with both moved on by as many rounds as a frame allows
  // A single pass would leave the label at exactly 780 + 10 = 790 and the dialog at 368 + 10 =
  // 378. Going past both shows that the push travelled round the loop, and reaching this line
  // shows that the rounds are limited.
  EXPECT_GT(label->x(), 790);
  EXPECT_GT(dialog->x(), 378);
}

TEST_F(RelationsTest, ABrokenRelationInAPackageIsLeftOutWithAnError) {
  // One relation names a sibling that does not exist and the other a type that does not parse,
  // which makes two separate errors.
  const char* broken = R"({"id": "b0", "name": "Broken", "dependencies": [], "items": [
      {"id": "w", "name": "W", "kind": "component", "width": 100, "height": 100, "children": [
        {"name": "a", "kind": "text", "relations": [{"target": "nobody", "type": "size"}]},
        {"name": "b", "kind": "text", "relations": [{"type": "diagonal"}]}]}]})";
  ASSERT_TRUE(paneui::UIPackage::AddPackage(
      Bundle("broken_pkg", {{"ui/broken_pkg", scenix::AssetType::UIPackage, CompactJson(broken)}})));
  // The count is shared by everything that loads, so only its growth is compared. It is taken
  // after AddPackage, because the errors are expected when the window is created.
  const auto errors = paneui::LoadErrors::Count();
  auto made = std::dynamic_pointer_cast<UIComponent>(paneui::UIPackage::CreateObject("Broken", "W"));
  ASSERT_TRUE(made);
  EXPECT_EQ(paneui::LoadErrors::Count(), errors + 2);
  made->SetSize(200, 200);
  stage.Frame();
  // The window doubled in size, so a width of 0 shows that the broken "size" relation was not tied
  // to the parent instead.
  EXPECT_EQ(made->GetChild("a")->width(), 0);
}

}  // namespace
}  // namespace paneui_test
