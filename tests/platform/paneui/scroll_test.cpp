#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/scroll_pane.h"
#include "paneui_fixture.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using paneui::UIButton;
using paneui::UIComponent;

// A 200 x 200 view at the root's corner over a column of twenty 200 x 40 buttons (800 high).
class ScrollTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    view->SetSize(200, 200);
    pane = view->EnableScrolling(paneui::ScrollDirection::Vertical);
    for (int i = 0; i < 20; ++i) {
      auto row = std::make_shared<UIButton>();
      row->SetSize(200, 40);
      row->SetPosition(0, static_cast<float>(i) * 40);
      row->AddClickListener([this, i](const auto&) { clicked.push_back(i); });
      view->AddChild(row);
      rows.push_back(row);
    }
    view->AddEventListener(paneui::events::kScroll, [this](const auto&) { ++scrolls; });
    paneui::UIRoot::inst()->AddChild(view);
  }

  std::shared_ptr<UIComponent> view = std::make_shared<UIComponent>();
  std::shared_ptr<paneui::ScrollPane> pane;
  std::vector<std::shared_ptr<UIButton>> rows;
  std::vector<int> clicked;
  int scrolls = 0;
  StageDriver stage;
};

TEST_F(ScrollTest, ADragTakesTheTouchFromTheButtonAndMovesTheContentWithTheFinger) {
  EXPECT_EQ(pane->maxPosition().y, 600);
  stage.Down(100, 150);
  EXPECT_EQ(rows[3]->state(), UIButton::State::Down);
  for (float y = 140; y >= 50; y -= 10) stage.Hold(100, y);
  EXPECT_TRUE(pane->isDragging());
  EXPECT_EQ(rows[3]->state(), UIButton::State::Up);  // the pane took the touch
  // The drag began once the finger passed the threshold (at y 130): it moved 80 since.
  EXPECT_FLOAT_EQ(pane->posY(), 80);
  EXPECT_EQ(paneui::UIRoot::inst()->HitTest({100, 10}), rows[2]);  // content y 90
  stage.Up(100, 50);
  EXPECT_THAT(clicked, ::testing::IsEmpty());
  EXPECT_GT(scrolls, 0);
}

TEST_F(ScrollTest, ReleasedContentCoastsSlowingDownAndStopsInsideTheEnds) {
  stage.Drag({100, 190}, {100, 40}, 10);  // 15 units a frame, 900 a second
  const float released = pane->posY();
  ASSERT_TRUE(pane->isMoving());
  std::vector<float> steps;
  float last = released;
  for (int frame = 0; frame < 30; ++frame) {
    stage.Frame();
    steps.push_back(pane->posY() - last);
    last = pane->posY();
  }
  EXPECT_GT(steps.front(), 0);
  EXPECT_LT(steps.back(), steps.front());  // slowing down
  stage.Idle(300);
  EXPECT_FALSE(pane->isMoving());
  EXPECT_GT(pane->posY(), released + 50);
  EXPECT_LE(pane->posY(), 600);
}

TEST_F(ScrollTest, PulledPastAnEndTheContentResistsAndSpringsBack) {
  stage.Down(100, 20);
  for (float y = 40; y <= 160; y += 20) stage.Hold(100, y);
  EXPECT_LT(pane->posY(), -30);  // dragged 120 past the top, shown at half of it
  EXPECT_GT(pane->posY(), -70);
  stage.Up(100, 160);
  stage.Idle(120);
  EXPECT_FALSE(pane->isMoving());
  EXPECT_EQ(pane->posY(), 0);

  pane->SetPosition(0, 600);
  stage.Drag({100, 180}, {100, 20}, 8);
  stage.Idle(120);
  EXPECT_EQ(pane->posY(), 600);
}

TEST_F(ScrollTest, TheWheelAndScrollToViewMoveThePositionInsideTheEnds) {
  stage.mouse = scenix::Vector2{100, 100};
  stage.Frame({}, {}, -2);  // towards the player: down the content
  EXPECT_EQ(pane->posY(), 2 * paneui::ScrollPane::kWheelStep);
  stage.Frame({}, {}, 10);
  EXPECT_EQ(pane->posY(), 0);
  pane->ScrollToView(*rows[10]);  // rows 10 ends at 440: the view ends there
  EXPECT_EQ(pane->posY(), 240);
  pane->ScrollToView(*rows[2]);
  EXPECT_EQ(pane->posY(), 80);
  stage.Tap(100, 10);  // a tap still clicks what it lands on
  EXPECT_THAT(clicked, ::testing::ElementsAre(2));
}

}  // namespace
}  // namespace paneui_test
