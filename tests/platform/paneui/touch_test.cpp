/*
 * Sends touches, mouse moves and typed text through the stage to a login window, and checks which
 * widget reacts and what its listeners hear. The fixture records events on both the button and the
 * window around it, so every expected list also shows how an event travels from child to parent.
 * Most tests step the stage directly. The engine touch test and the two transition tests step the
 * engine instead, because they depend on its input or its clock.
 */
#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/controller.h"
#include "paneui/text_input.h"
#include "paneui/transition.h"
#include "paneui/visit.h"
#include "paneui_fixture.h"
#include "scenix/input_source.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::UIButton;
using paneui::UIComponent;
using paneui::UIObject;
namespace events = paneui::events;

// The login window at (100, 50): its button spans (120, 250)-(240, 290) in root units, its icon the
// button's top left 32 x 16.
class TouchTest : public ToolkitTest {
 protected:
  // The packages must be registered before CreateObject can find "Login". Listening on the window
  // as well as on the button is what makes bubbling visible.
  void SetUp() override {
    ToolkitTest::SetUp();
    AddBundledPackages();
    window = std::dynamic_pointer_cast<UIComponent>(paneui::UIPackage::CreateObject("Login", "LoginWindow"));
    window->SetPosition(100, 50);
    paneui::UIRoot::inst()->AddChild(window);
    ok = std::dynamic_pointer_cast<UIButton>(window->GetChild("_btnOk"));
    for (const auto& type : {events::kTouchBegin, events::kTouchMove, events::kTouchEnd, events::kClick,
                             events::kLongPress, events::kRollOver, events::kRollOut}) {
      Record(ok, type);
      Record(window, type);
    }
  }
  // Each entry names the widget whose listener runs, the event, and the widget it started on. A
  // touch on the icon heard by the window reads "LoginWindow onTouchBegin from _icon".
  void Record(const std::shared_ptr<UIObject>& object, std::string_view type) {
    object->AddEventListener(type, [this](const std::shared_ptr<paneui::EventContext>& context) {
      heard.push_back(context->sender()->name + " " + context->type() + " from " + context->initiator()->name);
    });
  }

  std::shared_ptr<UIComponent> window;
  std::shared_ptr<UIButton> ok;
  std::vector<std::string> heard;
  StageDriver stage;
};

TEST_F(TouchTest, ATapGoesToTheWidgetUnderItAndBubblesUpAsBeginEndAndClick) {
  stage.Tap(130, 255);  // on the button's icon
  EXPECT_THAT(heard, ElementsAre("_btnOk onTouchBegin from _icon", "LoginWindow onTouchBegin from _icon",
                                 "_btnOk onTouchEnd from _icon", "LoginWindow onTouchEnd from _icon",
                                 "_btnOk onClick from _icon", "LoginWindow onClick from _icon"));
}

TEST_F(TouchTest, TheWidgetATouchBeganOnKeepsItAndOnlyAStillTouchClicks) {
  // The whole path counts for a click, not just its end. "off and back" ends on the very point
  // where it began and still gives none, because it strayed too far on the way. Ending (6, 4) away
  // is within the slop, and 15 to the side is not.
  struct Case {
    const char* name;
    std::vector<scenix::Vector2> path;  // held positions after the begin at (200, 270)
    scenix::Vector2 end;
    bool clicks;
  };
  const Case cases[] = {
      {"still", {}, {200, 270}, true},
      {"within the slop", {{205, 273}}, {206, 274}, true},
      {"past the slop", {{215, 270}}, {215, 270}, false},
      {"off and back", {{600, 600}}, {200, 270}, false},
      {"ending off it", {{600, 600}}, {600, 600}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the last case's events have to go before the next are
    // counted.
    heard.clear();
    stage.Down(200, 270);
    for (const auto& at : c.path) stage.Hold(at.x, at.y);
    stage.Up(c.end.x, c.end.y);
    // Moves and the end reach the button wherever they happen.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "_btnOk onTouchMove from _btnOk"),
              static_cast<long>(c.path.size()));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "_btnOk onTouchEnd from _btnOk"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "_btnOk onClick from _btnOk"), c.clicks ? 1 : 0);
  }
}

TEST_F(TouchTest, AListenerThatStopsTheEventKeepsItFromTheParents) {
  // Stopping the event affects only the way up: the button's own recorder still hears the click,
  // and the window's click is the one entry missing below.
  ok->AddEventListener(events::kClick, [](const auto& context) { context->StopPropagation(); });
  stage.Tap(200, 270);
  EXPECT_THAT(heard, ElementsAre("_btnOk onTouchBegin from _btnOk", "LoginWindow onTouchBegin from _btnOk",
                                 "_btnOk onTouchEnd from _btnOk", "LoginWindow onTouchEnd from _btnOk",
                                 "_btnOk onClick from _btnOk"));
}

TEST_F(TouchTest, TheHitTestSkipsHiddenDisabledUntouchableAndClippedWidgets) {
  const auto root = paneui::UIRoot::inst();
  const auto icon = ok->GetChild("_icon");
  const auto background = window->GetChild("bg");
  EXPECT_EQ(root->HitTest({130, 255}), icon);
  EXPECT_EQ(root->HitTest({200, 270}), ok);

  ok->SetEnabled(false);  // it and its icon are out of reach; what lies below gets the touch
  EXPECT_EQ(root->HitTest({130, 255}), background);
  // The touch lands on the background and bubbles to the window, so nothing may be recorded for
  // the button.
  stage.Tap(200, 270);
  EXPECT_THAT(heard, ::testing::Each(::testing::StartsWith("LoginWindow")));
  EXPECT_EQ(ok->state(), UIButton::State::Disabled);
  ok->SetEnabled(true);

  ok->SetTouchable(false);  // touches pass it, its children still take them
  EXPECT_EQ(root->HitTest({130, 255}), icon);
  EXPECT_EQ(root->HitTest({200, 270}), background);
  ok->SetTouchable(true);

  ok->SetPosition(360, 200);  // half outside the window, at root x 460..580
  // While clipping is off, a child can be hit even where it sticks out of its parent.
  EXPECT_EQ(root->HitTest({550, 270}), ok);
  window->SetClipChildren(true);
  EXPECT_EQ(root->HitTest({550, 270}), nullptr);
  EXPECT_EQ(root->HitTest({470, 270}), ok);
}

TEST_F(TouchTest, HoldingStillIsALongPressWithoutAClick) {
  stage.Down(200, 270);
  // The cast drops any part of a frame, and the two extra frames make sure the held time passes
  // the limit. They also check that a press held longer is still told only once.
  const int frames = static_cast<int>(paneui::TouchDispatch::kLongPressSeconds / StageDriver::kFrame) + 2;
  for (int i = 0; i < frames; ++i) stage.Hold(200, 270);
  stage.Up(200, 270);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "_btnOk onLongPress from _btnOk"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "_btnOk onClick from _btnOk"), 0);
}

TEST_F(TouchTest, TheMouseRollsOverAndOutAndTheButtonShowsEachState) {
  EXPECT_EQ(ok->state(), UIButton::State::Up);
  // Only the hover position is given, with no pointer down, as for a mouse that moves with no
  // button pressed.
  stage.Frame({}, scenix::Vector2{200, 270});
  EXPECT_EQ(ok->state(), UIButton::State::Over);
  // The press and the release carry no hover position, yet the button stays rolled over. That is
  // why it returns to Over and not to Up, and why its roll-out is heard only after the mouse moves
  // away.
  stage.Down(200, 270, -1);
  EXPECT_EQ(ok->state(), UIButton::State::Down);
  stage.Up(200, 270, -1);
  EXPECT_EQ(ok->state(), UIButton::State::Over);
  stage.Frame({}, scenix::Vector2{300, 100});  // still over the window
  EXPECT_EQ(ok->state(), UIButton::State::Up);
  // Roll-over reaches the window before the button, and each hears it as its own event, not as one
  // bubbled up. The window has no roll-out because the mouse never leaves it.
  EXPECT_THAT(heard, ElementsAre("LoginWindow onRollOver from LoginWindow", "_btnOk onRollOver from _btnOk",
                                 "_btnOk onTouchBegin from _btnOk", "LoginWindow onTouchBegin from _btnOk",
                                 "_btnOk onTouchEnd from _btnOk", "LoginWindow onTouchEnd from _btnOk",
                                 "_btnOk onClick from _btnOk", "LoginWindow onClick from _btnOk",
                                 "_btnOk onRollOut from _btnOk"));
}

TEST_F(TouchTest, CheckButtonsToggleAndRadioButtonsSelectTheirPage) {
  ok->mode = UIButton::Mode::Check;
  stage.Tap(200, 270);
  EXPECT_TRUE(ok->selected());
  EXPECT_EQ(ok->state(), UIButton::State::Selected);
  stage.Tap(200, 270);
  EXPECT_FALSE(ok->selected());

  auto tabs = window->AddController("tabs");
  // Pages are numbered as they are added, so "items" is 0 and "gear" is 1, the numbers SetRadio
  // takes below.
  tabs->AddPage("items");
  tabs->AddPage("gear");
  std::vector<int> changes;
  tabs->AddChangedListener([&](const auto& controller) { changes.push_back(controller->selectedIndex()); });
  auto gear = std::make_shared<UIButton>();
  gear->SetSize(100, 40);
  gear->SetPosition(200, 20);  // root (300, 70)
  window->AddChild(gear);
  ok->SetRadio(tabs, 0);
  gear->SetRadio(tabs, 1);
  // Page 0 is already the selected one, so the button shows as selected as soon as it is tied to
  // it. That is no change of page, and the listener hears nothing.
  EXPECT_TRUE(ok->selected());
  // Tapping one radio button changes the page, and the page change clears the other button: the
  // two are linked only through the controller.
  stage.Tap(320, 80);
  EXPECT_TRUE(gear->selected());
  EXPECT_FALSE(ok->selected());
  stage.Tap(320, 80);  // the selected page again changes nothing
  EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(TouchTest, EngineTouchesReachTheWidgetsThroughTheScreenMapping) {
  paneui::Stage::AttachToEngine();
  int clicks = 0;
  ok->AddClickListener([&](const auto&) { ++clicks; });
  // Root (200, 270) on the 1280 x 720 screen, measured from its bottom left.
  const scenix::Vector2 screen{200.0f * 1280 / 1136, 720 - 270.0f * 720 / 640};
  EXPECT_EQ(paneui::UIRoot::inst()->HitTest(paneui::UIRoot::inst()->ScreenToRoot(screen)), ok);
  // The press and the release each get an engine step of their own, so the stage sees the touch
  // begin in one frame and end in a later one.
  scenix::InputSource::TouchDown(0, screen);
  scenix::Engine::Get().Step();
  scenix::InputSource::TouchUp(0);
  scenix::Engine::Get().Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ATappedInputTakesTypedTextWithinItsLimitUntilATouchElsewhere) {
  auto input = std::make_shared<paneui::UITextInput>();
  input->SetPosition(20, 100);  // root (120, 150)
  input->SetSize(200, 40);
  input->maxLength = 5;
  window->AddChild(input);
  std::vector<std::string> told;
  input->AddEventListener(events::kChanged, [&](const auto& context) { told.push_back("changed " + context->data); });
  input->AddEventListener(events::kSubmit, [&](const auto& context) { told.push_back("submit " + context->data); });
  // Typed text goes straight into a stage input, since the driver's Frame passes only pointers,
  // hover and wheel. Each call is one frame.
  const auto type = [&](std::string text, bool backspace = false, bool enter = false) {
    paneui::StageInput frame;
    frame.typed = std::move(text);
    frame.backspace = backspace;
    frame.enter = enter;
    paneui::Stage::inst().Update(frame);
  };
  type("lost");  // nothing has the focus
  stage.Tap(150, 160);
  EXPECT_TRUE(input->focused());
  // The limit counts characters, not bytes: each of the two Chinese ones takes three bytes in
  // UTF-8 but counts once. With the break dropped, "c" is the fifth character and "d" no longer
  // fits.
  type("勇者ab\ncd");  // five characters fit; a single line takes no break
  type("", true);
  // Enter submits the text as it stands, without a further change event.
  type("", false, true);
  // Only the displayed text is masked, one dot for each of the four characters. The text itself is
  // checked unmasked at the end.
  input->password = true;
  EXPECT_EQ(input->DisplayText(), "\u2022\u2022\u2022\u2022");
  stage.Tap(300, 300);  // elsewhere
  EXPECT_FALSE(input->focused());
  type("x");
  // Neither "lost" nor "x" shows up, as one was typed before the input had the focus and the other
  // after it lost it.
  EXPECT_THAT(told, ElementsAre("changed 勇者abc", "changed 勇者ab", "submit 勇者ab"));
  EXPECT_EQ(input->text, "勇者ab");
}

TEST_F(TouchTest, AScaleStepGrowsAWidgetAboutItsPivotWhereItIsHitAndDrawn) {
  auto pop = std::make_shared<paneui::Transition>();
  pop->name = "pop";
  // Scales from a half to double over 0.2 s, starting at once.
  pop->steps.push_back({"_btnOk", paneui::TransitionStep::Property::Scale, 0, 0.2f, {0.5f, 0.5f}, {2, 2},
                        tween::Ease::Linear});
  window->AddTransition(pop);
  ok->SetPivot(0.5f, 0.5f);  // its centre, root (180, 270), stays put
  // The returned clock moves only when the test advances it, so the transition's progress depends
  // on the steps below and not on real time.
  auto clock = scenix::Engine::ResetForTests();
  pop->Play(*window);
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(0.05);
      scenix::Engine::Get().Step();
    }
  };
  step(2);
  // After 0.1 of the 0.2 s the scale is halfway from 0.5 to 2, at 1.25. One step more or less
  // would be 0.375 off, well outside the tolerance.
  EXPECT_NEAR(ok->scaleX(), 1.25f, 0.1f);
  // This makes 0.25 s, past the end, so the scale must be exactly the end value and not just close
  // to it.
  step(3);
  EXPECT_FALSE(pop->playing());
  EXPECT_EQ(ok->scaleX(), 2);
  EXPECT_EQ(ok->scaleY(), 2);

  // 240 x 80 from root (60, 230), its icon as large in its top left corner.
  EXPECT_EQ(ok->LocalToRoot({120, 40}), scenix::Vector2(300, 310));
  EXPECT_EQ(ok->RootToLocal({300, 310}), scenix::Vector2(120, 40));
  const auto root = paneui::UIRoot::inst();
  EXPECT_EQ(root->HitTest({290, 305}), ok);  // outside its unscaled rectangle
  EXPECT_EQ(root->HitTest({70, 235}), ok->GetChild("_icon"));
  std::vector<std::string> drawn;
  // The walk starts from the window's own place, (100, 50), so the positions handed to the
  // callback are in root units and can be compared with the hit tests above.
  paneui::VisitInDrawOrder(*window, [&](const UIObject& object, scenix::Vector2 at, const paneui::ClipRect&,
                                        scenix::Vector2 scale) {
    drawn.push_back(object.name + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                    std::to_string(static_cast<int>(at.y)) + "x" + std::to_string(static_cast<int>(scale.x)));
  }, {100, 50});
  EXPECT_THAT(drawn, ::testing::IsSupersetOf({"_btnOk@60,230x2", "_icon@60,230x2"}));

  // One zero axis is enough to leave no area. The point tested is the pivot, the one place that
  // scaling never moves.
  ok->SetScale(0, 1);  // nothing left of it to hit
  EXPECT_NE(root->HitTest({180, 270}), ok);
}

TEST_F(TouchTest, ATransitionFadesAndMovesOnTheTweenClockAndTellsItsEnd) {
  auto open = std::make_shared<paneui::Transition>();
  open->name = "open";
  // An empty name means the window itself. Its fade runs from 0 to 0.2 s, and the button's move
  // from 0.1 to 0.3 s, so for a while both are under way.
  open->steps.push_back({"", paneui::TransitionStep::Property::Alpha, 0, 0.2f, {0}, {1}, tween::Ease::Linear});
  open->steps.push_back({"_btnOk", paneui::TransitionStep::Property::Move, 0.1f, 0.2f, {20, 260}, {20, 200},
                         tween::Ease::Linear});
  window->AddTransition(open);
  auto clock = scenix::Engine::ResetForTests();
  bool done = false;
  window->GetTransition("open")->Play(*window, [&] { done = true; });
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(0.05);
      scenix::Engine::Get().Step();
    }
  };
  step(2);
  EXPECT_NEAR(window->alpha, 0.5f, 0.15f);
  // The layout puts the button at y 200, so 260 shows that the move's start value is in place by
  // the time the move begins.
  EXPECT_EQ(ok->y(), 260);  // its step waits until 0.1 s
  // At 0.25 s the fade is over but the move is not, so the transition still counts as playing.
  step(3);
  EXPECT_TRUE(open->playing());
  EXPECT_LT(ok->y(), 260);
  // At 0.45 s the last step has ended as well. Only then is the callback expected, with both
  // values exactly at their ends.
  step(4);
  EXPECT_TRUE(done);
  EXPECT_FALSE(open->playing());
  EXPECT_EQ(window->alpha, 1);
  EXPECT_EQ(ok->y(), 200);
}

}  // namespace
}  // namespace paneui_test
