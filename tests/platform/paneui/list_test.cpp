/*
 * Drives a list through SetNumItems and compares the children it builds with the expected rows.
 * SetUp adds the packages before asking for the button's address, since an unknown item gives an
 * empty one. Each rendered row writes its index into its text and into `rendered`, so both
 * contents and call order can be checked.
 */
#include <gmock/gmock.h>

#include "paneui/error.h"
#include "paneui/list.h"
#include "paneui_fixture.h"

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
    list->itemRenderer = [this](int index, const std::shared_ptr<UIObject>& item) {
      item->text = "row " + std::to_string(index);
      rendered.push_back(index);
    };
  }
  // The position is cut to a whole number: 40 high buttons plus the gap of 5 put row 2 at 90.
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
  // Row 0 gets no address and stays the same object, while row 1 changes item, so its old button
  // is disposed.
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
  // Rows 0 and 1 resolve and row 2 fails, yet the count stays 2.
  list->itemProvider = [](int index) { return index == 2 ? std::string("ui://Common/Missing") : std::string(); };
  EXPECT_THROW(list->SetNumItems(3), paneui::Error);
  EXPECT_EQ(list->numItems(), 2);
  EXPECT_EQ(list->numChildren(), 2);
  EXPECT_FALSE(list->GetChildAt(1)->isDisposed());
}

}  // namespace
}  // namespace paneui_test
