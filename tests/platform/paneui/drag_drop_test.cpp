/*
 * Drives finger input over a small stage and checks what drag and drop reports. A StageDriver
 * sends touches; the widgets' listeners write into "heard", and drag moves are only counted, so
 * the tests can compare the sequence of start, drop and end events. The same gestures also have to
 * be told apart from a tap on the button inside the card and from scrolling the bag around it.
 */
#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/drag_drop.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::UIComponent;
namespace events = paneui::events;

// A bag (scrolling) holding a draggable card at (100, 100), 80 x 80, with a button inside, and a slot
// at (400, 100), 100 x 100, outside the bag.
class DragDropTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    bag = std::make_shared<UIComponent>();
    bag->name = "bag";
    bag->SetSize(300, 600);
    bag->EnableScrolling(paneui::ScrollDirection::Vertical);
    card = std::make_shared<UIComponent>();
    card->name = "card";
    card->SetPosition(100, 100);
    card->SetSize(80, 80);
    card->SetDraggable(true);
    auto use = std::make_shared<paneui::UIButton>();
    use->name = "use";
    use->SetSize(80, 80);
    use->AddClickListener([this](const auto&) { heard.push_back("use clicked"); });
    card->AddChild(use);
    // Tall content, so that the bag could scroll.
    auto filler = std::make_shared<paneui::UIObject>();
    filler->SetPosition(0, 1200);
    filler->SetSize(10, 10);
    // Its sole use is to make the content taller than the 600 high bag; being untouchable, it
    // cannot take a touch.
    filler->SetTouchable(false);
    bag->AddChild(filler);
    bag->AddChild(card);
    slot = std::make_shared<UIComponent>();
    slot->name = "slot";
    slot->SetPosition(400, 100);
    slot->SetSize(100, 100);
    paneui::UIRoot::inst()->AddChild(bag);
    paneui::UIRoot::inst()->AddChild(slot);
    for (auto type : {events::kDragStart, events::kDragEnd}) Record(card, type);
    card->AddEventListener(events::kDragMove, [this](const auto&) { ++moves; });
    slot->AddEventListener(events::kDrop, [this](const std::shared_ptr<paneui::EventContext>& context) {
      heard.push_back("slot got " + context->item->name + " from " + context->initiator()->name);
    });
    // The root hears drops too, which shows that a drop told to the slot also travels up to its
    // parent.
    Record(paneui::UIRoot::inst(), events::kDrop);
  }
  // Notes the object that the event is being delivered to, so one event can appear several times
  // under different names.
  void Record(const std::shared_ptr<paneui::UIObject>& object, std::string_view type) {
    object->AddEventListener(type, [this](const std::shared_ptr<paneui::EventContext>& context) {
      heard.push_back(context->sender()->name + " " + context->type());
    });
  }

  std::shared_ptr<UIComponent> bag, card, slot;
  std::vector<std::string> heard;
  // Counted apart from "heard" so that the number of moves does not clutter the event sequence.
  int moves = 0;
  StageDriver stage;
};

TEST_F(DragDropTest, ADraggedWidgetFollowsTheFingerAndTheTargetUnderTheDropIsTold) {
  stage.Drag({120, 120}, {450, 150}, 10);
  // Here "from slot" names the object the drop was sent to, while the dragged card travels as the
  // event's item.
  EXPECT_THAT(heard, ElementsAre("card onDragStart", "slot got card from slot", "UIRoot onDrop", "card onDragEnd"));
  // One move event per step of the drag, including the one that starts it.
  EXPECT_EQ(moves, 10);
  // It stays where it was dropped, and the bag did not scroll.
  EXPECT_FLOAT_EQ(card->x(), 100 + 330);
  EXPECT_FLOAT_EQ(card->y(), 100 + 30);
  EXPECT_FLOAT_EQ(bag->scrollPane()->posY(), 0);
  EXPECT_FALSE(paneui::DragDrop::Dragged(0));
}

TEST_F(DragDropTest, ATapIsNoDragAndADropOnNothingStillEndsTheDrag) {
  stage.Tap(120, 120);
  // A movement of (5, 4) stays a click, so the button is told a second time and no drag starts.
  stage.Drag({120, 120}, {125, 124}, 3);  // within the click slop
  EXPECT_THAT(heard, ElementsAre("use clicked", "use clicked"));
  EXPECT_EQ(moves, 0);
  heard.clear();
  stage.Down(120, 120);
  stage.Hold(120, 160);
  EXPECT_EQ(paneui::DragDrop::Dragged(0), card);
  stage.Up(800, 500);  // empty root
  EXPECT_THAT(heard, ElementsAre("card onDragStart", "card onDragEnd"));
  card->SetDraggable(false);
  heard.clear();
  // The hold moved the finger 40 down, from 120 to 160, so the card went from 100 to 140. The
  // release at (800, 500) did not move it further.
  EXPECT_FLOAT_EQ(card->y(), 140);
  // Starts at y 160 because the card now covers 140 to 220.
  stage.Drag({120, 160}, {300, 300}, 4);  // not draggable any more: the bag scrolls instead
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(card->x(), 100);
}

}  // namespace
}  // namespace paneui_test
