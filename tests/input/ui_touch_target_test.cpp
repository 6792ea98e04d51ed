// The gesture recognizer's and the camera rigs' question "is this point on the UI" is the toolkit's own
// hit test at the same point: hidden, disabled and untouchable widgets are not the UI, clipped parts are not.

#include <gtest/gtest.h>

#include "gesture/picking.h"
#include "input/input_components.h"
#include "paneui/root.h"
#include "scenix/engine.h"
#include "scenix/screen.h"

namespace {

TEST(UiTouchTarget, AScreenPointIsOnTheUiWhereTheToolkitWouldDeliverATouch) {
  scenix::Engine::ResetForTests();
  scenix::Screen::ResetForTests();
  paneui::UIRoot::Reset();
  GF::Input::ConnectUiTouchTarget();
  auto panel = std::make_shared<paneui::UIComponent>();
  panel->SetSize(1136, 640);
  panel->SetTouchable(false);  // a full-screen layer that lets touches through
  auto button = std::make_shared<paneui::UIComponent>();
  button->SetPosition(100, 100);
  button->SetSize(200, 100);
  panel->AddChild(button);
  paneui::UIRoot::inst()->AddChild(panel);

  // Root (150, 150) on the 1280 x 720 screen, from its bottom left: (169, 551).
  const scenix::Vector2 onButton{150.0f * 1280 / 1136, 720 - 150.0f * 720 / 640};
  EXPECT_TRUE(gesture::IsOverUi(onButton));
  EXPECT_FALSE(gesture::IsOverUi({1000, 100}));
  button->SetEnabled(false);
  EXPECT_FALSE(gesture::IsOverUi(onButton));
  button->SetEnabled(true);
  panel->SetClipChildren(true);
  panel->SetSize(120, 640);  // the button's part right of x 120 is clipped away
  EXPECT_FALSE(gesture::IsOverUi(onButton));
  paneui::UIRoot::Reset();
  gesture::SetUiTouchTargetQuery(nullptr);
}

}  // namespace
