/*
 * Taps on the stage drive a combo box and a popup menu, and the checks cover where the popup
 * appears, what closes it and what its listeners hear. Each fixture writes the events it hears
 * into one list of strings, so the tests can check their order as well as their content. A combo
 * box's open list is looked up by name on the root, while a menu hands out its list itself. Tap
 * positions are worked out from the row heights, so a change to a fixture's sizes must be carried
 * into the taps.
 */
#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/combo_box.h"
#include "paneui/error.h"
#include "paneui/popup_list.h"
#include "paneui/popup_menu.h"
#include "paneui/popups.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::Popups;
using paneui::UIComboBox;

// A combo box of three sizes at root (100, 100), 120 x 30: its list opens below it, one 30-unit row per
// choice, and a button elsewhere on the root.
class ComboTest : public ToolkitTest {
 protected:
  // The combo box's name matters, because its open list is found on the root as "size.list".
  // Labels and values pair up by index, and the changed event carries the value: picking "Large"
  // is heard as "changed l".
  void SetUp() override {
    ToolkitTest::SetUp();
    combo = std::make_shared<UIComboBox>();
    combo->name = "size";
    combo->SetPosition(100, 100);
    combo->SetSize(120, 30);
    combo->SetItems({"Small", "Medium", "Large"});
    combo->SetValues({"s", "m", "l"});
    combo->AddEventListener(paneui::events::kChanged,
                            [this](const auto& context) { heard.push_back("changed " + context->data); });
    other = std::make_shared<paneui::UIButton>();
    other->SetPosition(600, 300);
    other->SetSize(100, 40);
    other->AddClickListener([this](const auto&) { heard.push_back("other clicked"); });
    paneui::UIRoot::inst()->AddChild(combo);
    paneui::UIRoot::inst()->AddChild(other);
  }
  // Works only while the list is closed, since the same tap on an open combo box closes it. A
  // function that returns a value cannot use ASSERT, so a failure is only recorded and the result
  // may be null.
  std::shared_ptr<paneui::PopupList> OpenList() {
    stage.Tap(150, 110);
    auto list = std::dynamic_pointer_cast<paneui::PopupList>(paneui::UIRoot::inst()->GetChild("size.list"));
    EXPECT_TRUE(list && combo->isOpen());
    return list;
  }

  std::shared_ptr<UIComboBox> combo;
  std::shared_ptr<paneui::UIButton> other;
  std::vector<std::string> heard;
  StageDriver stage;
};

TEST_F(ComboTest, ATapOpensTheChoicesUnderItAndATappedChoiceIsSelectedAndTold) {
  EXPECT_EQ(combo->selectedIndex(), 0);
  EXPECT_EQ(combo->text, "Small");
  auto list = OpenList();
  ASSERT_TRUE(list);
  EXPECT_FLOAT_EQ(list->y(), 130);
  EXPECT_FLOAT_EQ(list->height(), 90);
  EXPECT_TRUE(list->RowAt(0)->selected());
  // This is y 205, the middle of the third row, which spans 190 to 220.
  stage.Tap(150, 130 + 2 * 30 + 15);  // "Large"
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(combo->selectedIndex(), 2);
  EXPECT_EQ(combo->value(), "l");
  EXPECT_EQ(combo->text, "Large");
  EXPECT_THAT(heard, ElementsAre("changed l"));
  // Picking the selected choice again, or selecting from code, tells nothing.
  OpenList();
  stage.Tap(150, 130 + 2 * 30 + 15);
  combo->SetValue("m");
  EXPECT_EQ(combo->selectedIndex(), 1);
  EXPECT_THAT(heard, ElementsAre("changed l"));
  // Three choices give the indexes 0 to 2, so 3 is the first one refused.
  EXPECT_THROW(combo->SetSelectedIndex(3), paneui::Error);
}

TEST_F(ComboTest, ATouchOutsideClosesTheChoicesUnchangedAndATapOnTheFieldClosesThemToo) {
  OpenList();
  stage.Tap(650, 320);  // on the other button: the list closes, and the tap still clicks it
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(paneui::UIRoot::inst()->GetChild("size.list"), nullptr);
  EXPECT_THAT(heard, ElementsAre("other clicked"));
  OpenList();
  // The field lies outside the list too, so this checks that one tap does not close the list and
  // then open it again.
  stage.Tap(150, 110);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_EQ(combo->selectedIndex(), 0);
}

TEST_F(ComboTest, TheChoicesCloseWhenTheComboBoxNoLongerShows) {
  auto window = std::make_shared<paneui::UIComponent>();
  window->SetSize(400, 400);
  // The window is never positioned, so the combo box keeps its place on the root and OpenList's
  // tap still lands on it.
  window->AddChild(combo);
  paneui::UIRoot::inst()->AddChild(window);
  // Dispose has to come last: the loop puts the window back after each round, but nothing brings
  // back a disposed combo box.
  const std::function<void()> leave[] = {[&] { window->SetVisible(false); }, [&] { window->RemoveFromParent(); },
                                         [&] { combo->Dispose(); }};
  for (const auto& away : leave) {
    OpenList();
    away();
    // The list is looked for only after a frame, so it need not be gone as soon as the combo box
    // stops showing.
    stage.Frame();
    EXPECT_EQ(paneui::UIRoot::inst()->GetChild("size.list"), nullptr);
    window->SetVisible(true);
    paneui::UIRoot::inst()->AddChild(window);
  }
}

TEST_F(ComboTest, TheChoicesOpenAboveWhenThereIsNoRoomBelowAndScrollPastTheVisibleCount) {
  // The field ends at 630, which leaves 10 units below it, while five rows of 30 need 150. The
  // list therefore ends at the field's top and starts at 450.
  combo->SetPosition(100, 600);  // the root is 640 high
  std::vector<std::string> many;
  for (int i = 0; i < 12; ++i) many.push_back("choice " + std::to_string(i));
  combo->SetItems(many);
  // This caps the height of the list, not its rows: all 12 are there, and a scroll pane reaches
  // the ones that don't fit.
  combo->visibleItemCount = 5;
  stage.Tap(150, 610);
  auto list = std::dynamic_pointer_cast<paneui::PopupList>(paneui::UIRoot::inst()->GetChild("size.list"));
  ASSERT_TRUE(list);
  EXPECT_FLOAT_EQ(list->height(), 150);
  EXPECT_FLOAT_EQ(list->y(), 600 - 150);
  EXPECT_EQ(list->rowCount(), 12);
  ASSERT_TRUE(list->scrollPane());
  EXPECT_EQ(list->sortingOrder(), Popups::kSortingOrder);
}

// Item functions and onClosed write to the same list, which shows which of them runs first. Three
// rows of 40 make the menu 120 high.
class MenuTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    menu = std::make_shared<paneui::PopupMenu>();
    menu->width = 160;
    menu->rowHeight = 40;
    menu->AddItem("Use", [this] { heard.push_back("use"); });
    menu->AddItem("Sell", [this] { heard.push_back("sell"); });
    menu->AddItem("Drop", [this] { heard.push_back("drop"); });
    menu->onClosed = [this] { heard.push_back("closed"); };
  }
  std::shared_ptr<paneui::PopupMenu> menu;
  std::vector<std::string> heard;
  StageDriver stage;
};

TEST_F(MenuTest, AClickOnAnItemClosesTheMenuAndCallsItsFunction) {
  menu->ShowAt(300, 200);
  EXPECT_TRUE(menu->isShown());
  stage.Tap(350, 200 + 40 + 20);  // "Sell"
  EXPECT_FALSE(menu->isShown());
  // The menu closes before the item's function runs, so that function already finds it hidden.
  EXPECT_THAT(heard, ElementsAre("closed", "sell"));
  menu->SetItemEnabled(0, false);
  menu->ShowAt(300, 200);
  stage.Tap(350, 220);  // a disabled item: nothing, and the menu stays
  EXPECT_TRUE(menu->isShown());
  EXPECT_THAT(heard, ElementsAre("closed", "sell"));
  EXPECT_THROW(menu->SetItemEnabled(3, true), paneui::Error);
}

TEST_F(MenuTest, ATapOutsideClosesItWithNoCallAndItIsPlacedInsideTheRoot) {
  // Unmoved, it would end at 1260 x 740. It is pushed back just far enough for its far corner to
  // meet the root's, at 976, 520.
  menu->ShowAt(1100, 620);  // would stick out at the bottom right of the 1136 x 640 root
  EXPECT_FLOAT_EQ(menu->list()->x(), 1136 - 160);
  EXPECT_FLOAT_EQ(menu->list()->y(), 640 - 120);
  stage.Tap(100, 100);
  EXPECT_FALSE(menu->isShown());
  EXPECT_THAT(heard, ElementsAre("closed"));

  auto anchor = std::make_shared<paneui::UIButton>();
  anchor->SetPosition(40, 50);
  anchor->SetSize(80, 30);
  paneui::UIRoot::inst()->AddChild(anchor);
  // Shown for a widget, the menu takes its left edge and opens at its bottom: 50 + 30 = 80.
  menu->Show(anchor);
  EXPECT_FLOAT_EQ(menu->list()->x(), 40);
  EXPECT_FLOAT_EQ(menu->list()->y(), 80);
  // Removing an item from an open menu moves the later rows up at once. "Sell" now spans 80 to 120
  // and "Drop" 120 to 160, so the tap at 140 lands on "Drop".
  menu->RemoveItem(0);
  EXPECT_EQ(menu->list()->rowCount(), 2);
  stage.Tap(60, 80 + 40 + 20);  // now "Drop", the second row
  EXPECT_THAT(heard, ElementsAre("closed", "closed", "drop"));
}

}  // namespace
}  // namespace paneui_test
