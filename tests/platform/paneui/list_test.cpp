/*
 * Fills a list with buttons from the Common package and checks the rows it makes, keeps, moves and
 * selects. The fixture gives the list a default item and a renderer that writes the row number
 * into the item, so texts and positions show which row an object stands for. Button rows are 40
 * high with a gap of 5, so most expected positions are multiples of 45. Some tests put the list on
 * the root because they scroll it or send taps through the stage.
 */
#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/error.h"
#include "paneui/list.h"
#include "paneui/scroll_pane.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::UIList;
using paneui::UIObject;
using paneui::UIPackage;

class ListTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    AddBundledPackages();
    list->defaultItem = UIPackage::GetItemURL("Common", "Button");
    list->lineGap = 5;
    // Called with the row index and the object that shows it. The text is rewritten on each call,
    // so a reused object does not keep the text of an earlier row.
    list->itemRenderer = [this](int index, const std::shared_ptr<UIObject>& item) {
      item->text = "row " + std::to_string(index);
      rendered.push_back(index);
    };
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& child : list->children()) texts.push_back(child->text + " at " + std::to_string(int(child->y())));
    return texts;
  }
  std::shared_ptr<UIList> list = std::make_shared<UIList>();
  std::vector<int> rendered;
};

TEST_F(ListTest, RowsAreMadeStackedAndRendered) {
  list->SetNumItems(3);
  EXPECT_EQ(list->numItems(), 3);
  EXPECT_THAT(Texts(), ElementsAre("row 0 at 0", "row 1 at 45", "row 2 at 90"));
  EXPECT_THAT(rendered, ElementsAre(0, 1, 2));
}

TEST_F(ListTest, RowsWhoseItemIsUnchangedAreKeptAndTheProviderPicksOthers) {
  list->SetNumItems(2);
  const auto first = list->GetChildAt(0);
  const auto second = list->GetChildAt(1);
  // Only row 1 is given another item; the other rows fall back to defaultItem, so row 0 can keep
  // its object while row 1 must be replaced.
  list->itemProvider = [](int index) { return index == 1 ? std::string("ui://Login/LoginWindow") : std::string(); };
  list->SetNumItems(3);
  EXPECT_EQ(list->GetChildAt(0), first);
  EXPECT_TRUE(second->isDisposed());
  EXPECT_EQ(list->GetChildAt(1)->name, "LoginWindow");
  list->SetNumItems(1);
  EXPECT_EQ(list->numChildren(), 1);
  EXPECT_EQ(list->GetChildAt(0), first);
}

TEST_F(ListTest, ABadCountOrItemLeavesTheListAsItWas) {
  list->SetNumItems(2);
  EXPECT_THROW(list->SetNumItems(-1), paneui::Error);
  // Rows 0 and 1 are fine and only the new third row fails, so the checks below show that a
  // failure part way through leaves no half-changed list.
  list->itemProvider = [](int index) { return index == 2 ? std::string("ui://Common/Missing") : std::string(); };
  EXPECT_THROW(list->SetNumItems(3), paneui::Error);
  EXPECT_EQ(list->numItems(), 2);
  EXPECT_EQ(list->numChildren(), 2);
  EXPECT_FALSE(list->GetChildAt(1)->isDisposed());
}

TEST_F(ListTest, AVirtualListMakesOnlyTheItemsInViewAndReusesThemWhileScrolling) {
  list->SetSize(120, 400);  // ten rows of 40 (the button and the gap of 5 make 45: nine and a part)
  list->SetVirtual();
  list->SetNumItems(10000);
  paneui::UIRoot::inst()->AddChild(list);
  const int inView = 9 + 1;
  // Allows for rows kept ready on both sides of the view, plus one more for a scroll position that
  // cuts a row at each edge.
  const int bound = inView + 2 * UIList::kVirtualMargin + 1;
  EXPECT_LE(list->numChildren(), bound);
  EXPECT_LE(list->madeItems(), bound + 1);
  // There is no gap after the last row: 10000 * 45 - 5 = 449995.
  EXPECT_EQ(list->scrollPane()->contentSize().y, 10000 * 45 - 5);
  StageDriver stage;
  for (int step = 1; step <= 50; ++step) {
    // The last step asks for 450000, past the end of the content, and row 9995 at 449775 must
    // still be there afterwards.
    list->scrollPane()->SetPosition(0, static_cast<float>(step) * 9000);
    stage.Frame();
  }
  // Counts objects ever made, not those shown now, so fifty long jumps must have reused the same
  // few items.
  EXPECT_LE(list->madeItems(), bound + 1);
  EXPECT_LE(list->numChildren(), bound);
  ASSERT_NE(list->ItemAt(9995), nullptr);
  EXPECT_EQ(list->ItemAt(9995)->text, "row 9995");
  EXPECT_EQ(list->ItemAt(9995)->y(), 9995 * 45);
  EXPECT_EQ(list->ItemAt(100), nullptr);
  list->ScrollToView(100);
  stage.Frame();
  ASSERT_NE(list->ItemAt(100), nullptr);
  EXPECT_EQ(list->ItemAt(100)->text, "row 100");
}

TEST_F(ListTest, TapsSelectOneOrToggleManyAndTellTheClickedItem) {
  list->SetSize(120, 300);
  list->SetNumItems(5);
  paneui::UIRoot::inst()->AddChild(list);
  std::vector<std::string> told;
  list->AddEventListener(paneui::events::kClickItem,
                         [&](const auto& context) { told.push_back(context->data + ":" + context->item->text); });
  StageDriver stage;
  // Aims inside the row: row 2 covers 90 to 130 and is tapped at 120.
  const auto tapRow = [&](int row) { stage.Tap(60, static_cast<float>(row) * 45 + 30); };
  tapRow(2);
  tapRow(4);
  // The tap on row 4 replaces the selection of row 2; the two do not add up.
  EXPECT_THAT(list->selection(), ElementsAre(4));
  EXPECT_EQ(std::dynamic_pointer_cast<paneui::UIButton>(list->ItemAt(4))->state(), paneui::UIButton::State::Selected);
  EXPECT_FALSE(std::dynamic_pointer_cast<paneui::UIButton>(list->ItemAt(2))->selected());
  list->selectionMode = UIList::Selection::Multiple;
  tapRow(1);
  tapRow(4);
  tapRow(3);
  // Row 4 was still selected from before the change of mode. The taps then give {1, 4}, {1} and
  // {1, 3}, as the second tap on 4 switches it off.
  EXPECT_THAT(list->selection(), ElementsAre(1, 3));
  EXPECT_THAT(told, ElementsAre("2:row 2", "4:row 4", "1:row 1", "4:row 4", "3:row 3"));
}

TEST_F(ListTest, RowsAndGridsPlaceTheItemsAcrossAndDown) {
  list->columnGap = 10;
  list->SetLayout(UIList::Layout::Grid, 3);
  list->SetNumItems(5);
  EXPECT_EQ(list->ItemAt(4)->x(), 130);
  EXPECT_EQ(list->ItemAt(4)->y(), 45);
  // The existing items are placed anew without another SetNumItems call.
  list->SetLayout(UIList::Layout::Row);
  EXPECT_EQ(list->ItemAt(4)->x(), 4 * 130);
  EXPECT_EQ(list->ItemAt(4)->y(), 0);
}

}  // namespace
}  // namespace paneui_test
