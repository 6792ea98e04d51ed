// The recognizer as a state machine: frames of touches in, the events it raises out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gesture/gesture_recognizer.h"
#include "scenix/game_object.h"

namespace {

using gesture::GestureEvent;
using scenix::Touch;
using scenix::TouchPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Touch At(int finger, float x, float y, TouchPhase phase) {
  Touch t;
  t.fingerId = finger;
  t.position = {x, y};
  t.phase = phase;
  return t;
}

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Canceled;

// Feeds the recognizer hand-made frames and records what it raises. The two lists grow together,
// so records[i] is the gesture sent with events[i], and a test that reads records after clearing
// events has to clear both.
class RecognizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Walks the events by number, which relies on their values running from 0 without gaps.
    for (int e = 0; e < gesture::kGestureEventCount; ++e) {
      auto event = static_cast<GestureEvent>(e);
      recognizer.events().Subscribe(event, [this, event](const gesture::Gesture& g) {
        // These two would put an entry in the lists for every frame a finger is down and bury the
        // changes of state.
        if (event == GestureEvent::TouchDown || event == GestureEvent::LongTap) return;  // every frame
        events.push_back(std::string(gesture::GestureEventName(event)));
        records.push_back(g);
      });
    }
  }
  // One frame, 0.05 s after the previous one.
  void Frame(std::vector<Touch> touches) {
    // Time is passed in rather than read from a clock, so durations are exact counts of frames: 8
    // frames make 0.4 s.
    now += 0.05;
    recognizer.Process(touches, now);
  }
  // From here on each position picks the same object, until a test sets another picker.
  void PickEverything() {
    target = scenix::GameObject::Create("Target");
    recognizer.SetPicker([this](const scenix::Vector2&, bool, const gesture::GestureSettings&) {
      return gesture::Pick{target, nullptr, false};
    });
  }

  gesture::GestureRecognizer recognizer;
  std::vector<std::string> events;
  std::vector<gesture::Gesture> records;
  std::shared_ptr<scenix::GameObject> target;
  double now = 0.0;
};

// The finger slips 3 units before lifting and still counts as a tap. The second touch begins one
// frame later and 1 unit away, close enough in time and place to make a double tap instead of
// another simple one.
TEST_F(RecognizerTest, ATouchThatStaysIsATapAndASecondSoonAfterIsADoubleTap) {
  Frame({At(0, 100, 100, B)});
  Frame({At(0, 103, 100, E)});
  Frame({At(0, 104, 101, B)});
  Frame({At(0, 104, 101, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart", "SimpleTap", "TouchUp", "TouchStart", "DoubleTap", "TouchUp"));
  // Index 4 is the DoubleTap, whose position is that of the second touch.
  EXPECT_EQ(records[4].position, scenix::Vector2(104, 101));
}

TEST_F(RecognizerTest, TapsFarApartOrLateAreTwoSimpleTaps) {
  Frame({At(0, 100, 100, B)});
  Frame({At(0, 100, 100, E)});
  // Only one frame after the first tap but 50 units away, so distance alone keeps the two apart.
  Frame({At(0, 150, 100, B)});
  Frame({At(0, 150, 100, E)});
  for (int i = 0; i < 8; ++i) Frame({});  // past the double-tap time
  // The same place as the tap before, so here only the elapsed time, 9 frames or 0.45 s, prevents
  // a double tap.
  Frame({At(0, 150, 100, B)});
  Frame({At(0, 150, 100, E)});
  EXPECT_EQ(std::count(events.begin(), events.end(), "SimpleTap"), 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "DoubleTap"), 0);
}

TEST_F(RecognizerTest, AFingerHeldStillBecomesALongTap) {
  int longTaps = 0;
  // The fixture's recorder leaves LongTap out, so the test counts it with a handler of its own.
  recognizer.events().Subscribe(GestureEvent::LongTap, [&](const gesture::Gesture&) { ++longTaps; });
  Frame({At(0, 10, 10, B)});
  for (int i = 0; i < 24; ++i) Frame({At(0, 10, 10, S)});  // 1.2 s
  Frame({At(0, 10, 10, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart", "LongTapStart", "LongTapEnd", "TouchUp"));
  // The start falls on held frame 20, 1.0 s after the touch, and frames 21 to 24 each raise one
  // LongTap.
  EXPECT_EQ(longTaps, 4);  // the frames after the start
}

// The same kind of movement is run twice, and only the picker decides its meaning. In both, the
// first move raises the start event alone and the second raises the ongoing one.
TEST_F(RecognizerTest, MovingOnNothingIsASwipeAndOnAPickedObjectADrag) {
  Frame({At(0, 10, 10, B)});
  Frame({At(0, 40, 10, M)});
  Frame({At(0, 60, 10, M)});
  Frame({At(0, 60, 10, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart", "SwipeStart", "Swipe", "SwipeEnd", "TouchUp"));
  // Index 3 is SwipeEnd, so the direction is still known when the finger lifts.
  EXPECT_EQ(records[3].swipe, gesture::SwipeDirection::Right);

  events.clear();
  records.clear();
  PickEverything();
  Frame({At(0, 10, 10, B)});
  Frame({At(0, 10, 40, M)});
  Frame({At(0, 10, 60, M)});
  Frame({At(0, 10, 65, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart", "DragStart", "Drag", "DragEnd", "TouchUp"));
  // The delta covers one frame, not the whole drag: 60 - 40 = 20.
  EXPECT_EQ(records[2].deltaPosition, scenix::Vector2(0, 20));
  // Movement in the lifting frame is reported with the end: 65 - 60 = 5.
  EXPECT_EQ(records[3].deltaPosition, scenix::Vector2(0, 5));
  EXPECT_EQ(records[3].pickedObject, target);
}

TEST_F(RecognizerTest, WithTapsFirstASmallMoveStaysATap) {
  // Both rounds make the same 5-unit move. With slips first it is already a swipe; with taps first
  // it is still small enough to be a tap.
  for (auto priority : {gesture::GesturePriority::Slips, gesture::GesturePriority::Taps}) {
    events.clear();
    recognizer.settings().priority = priority;
    Frame({At(0, 10, 10, B)});
    Frame({At(0, 15, 10, M)});
    Frame({At(0, 15, 10, E)});
    if (priority == gesture::GesturePriority::Slips) {
      EXPECT_THAT(events, ElementsAre("TouchStart", "SwipeStart", "SwipeEnd", "TouchUp"));
    } else {
      EXPECT_THAT(events, ElementsAre("TouchStart", "SimpleTap", "TouchUp"));
    }
    for (int i = 0; i < 8; ++i) Frame({});
  }
}

TEST_F(RecognizerTest, ASecondFingerCancelsTheDragAndPinches) {
  Frame({At(0, 100, 100, B)});
  Frame({At(0, 130, 100, M)});
  // The second finger turns the running swipe into Cancel, not SwipeEnd, before the two-finger
  // gesture starts with the fingers 100 apart.
  Frame({At(0, 130, 100, S), At(1, 230, 100, B)});
  // The distance grows from 100 to 120, giving +20; in the next frame it shrinks to 110, giving
  // -10.
  Frame({At(0, 120, 100, M), At(1, 240, 100, M)});
  Frame({At(0, 125, 100, M), At(1, 235, 100, M)});
  // One finger lifting is enough to end the pinch, and neither finger raises a TouchUp of its own.
  Frame({At(0, 125, 100, E), At(1, 235, 100, S)});
  Frame({At(1, 240, 100, M)});  // the remaining finger starts nothing
  Frame({At(1, 240, 100, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart", "SwipeStart", "Cancel", "TouchStart2Fingers", "Pinch", "PinchOut",
                                  "Pinch", "PinchIn", "PinchEnd"));
  // Each change raises the general Pinch before its direction, so indexes 4 and 6 are the two
  // Pinch events.
  EXPECT_FLOAT_EQ(records[4].deltaPinch, 20.0f);
  EXPECT_EQ(records[4].touchCount, 2);
  EXPECT_FLOAT_EQ(records[6].deltaPinch, -10.0f);
}

TEST_F(RecognizerTest, TwoFingersMovingTogetherSwipeOrDragAndEndSo) {
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  // Both fingers move by 30 in the same direction, so their distance stays 100 and no pinch can be
  // read into it.
  Frame({At(0, 100, 130, M), At(1, 200, 130, M)});
  Frame({At(0, 100, 150, M), At(1, 200, 150, M)});
  Frame({At(0, 100, 150, E), At(1, 200, 150, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart2Fingers", "SwipeStart2Fingers", "Swipe2Fingers", "SwipeEnd2Fingers"));

  events.clear();
  PickEverything();
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  Frame({At(0, 100, 130, M), At(1, 200, 130, M)});
  // The fingers lift in different frames, yet the gesture ends once and the last finger adds
  // nothing.
  Frame({At(0, 100, 130, E), At(1, 200, 130, S)});
  Frame({At(1, 200, 130, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart2Fingers", "DragEnd2Fingers"));

  // Without a pick and without two-finger swipes a parallel move is nothing; its end raises nothing.
  events.clear();
  // The recognizer keeps its picker and settings across the parts of a test, so the picker from
  // the drag has to be dropped.
  recognizer.SetPicker(nullptr);
  recognizer.settings().twoFingerSwipe = false;
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  Frame({At(0, 100, 130, M), At(1, 200, 130, M)});
  Frame({At(0, 100, 130, E), At(1, 200, 130, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart2Fingers"));
}

TEST_F(RecognizerTest, ATwistIsNoPinchWhileTwistIsOn) {
  for (bool twist : {true, false}) {
    events.clear();
    recognizer.settings().twist = twist;
    // 5 lies between the first frame's change of about 2 and the second's of more than 7, so
    // without twist the pinch starts only in the second frame.
    recognizer.settings().minPinchLength = 5.0f;
    Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
    Frame({At(0, 100, 90, M), At(1, 200, 110, M)});  // about 11 degrees, distance +2
    Frame({At(0, 99, 80, M), At(1, 201, 120, M)});   // distance +7.7: a pinch unless twisting
    Frame({At(0, 99, 80, E), At(1, 201, 120, E)});
    if (twist) {
      // Nothing recognised was under way, so lifting the fingers raises no end event either.
      EXPECT_THAT(events, ElementsAre("TouchStart2Fingers"));
    } else {
      EXPECT_THAT(events, ElementsAre("TouchStart2Fingers", "Pinch", "PinchOut", "PinchEnd"));
    }
  }
}

TEST_F(RecognizerTest, AThirdFingerOrACanceledTouchCancelsTwoFingers) {
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  // The third finger ends the pair's gesture at once, and lifting all three afterwards raises
  // nothing.
  Frame({At(0, 100, 100, S), At(1, 200, 100, S), At(2, 300, 100, B)});
  Frame({At(0, 100, 100, E), At(1, 200, 100, E), At(2, 300, 100, E)});
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  // The system cancelling one finger cancels the gesture for both; the finger that stays starts no
  // one-finger gesture.
  Frame({At(0, 100, 100, C), At(1, 200, 100, S)});
  Frame({At(1, 200, 100, E)});
  Frame({At(0, 100, 100, B)});
  // A lone cancelled touch raises Cancel in place of a tap and TouchUp.
  Frame({At(0, 100, 100, C)});
  EXPECT_THAT(events, ElementsAre("TouchStart2Fingers", "Cancel2Fingers", "TouchStart2Fingers", "Cancel2Fingers",
                                  "TouchStart", "Cancel"));
}

TEST_F(RecognizerTest, TwoFingerGesturesOffLeaveTwoFingersAlone) {
  recognizer.settings().twoFingerGestures = false;
  Frame({At(0, 100, 100, B), At(1, 200, 100, B)});
  // Spreading from 100 to 120 would be a pinch with the setting on. With it off, the fingers
  // aren't treated as separate single touches either.
  Frame({At(0, 90, 100, M), At(1, 210, 100, M)});
  Frame({At(0, 90, 100, E), At(1, 210, 100, E)});
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(RecognizerTest, OnTheUiATouchRaisesUiEventsAndOrdinaryOnesOnlyWithCompatibility) {
  // Treats everything left of x = 50 as UI, so the touches at x = 10 below all land on it.
  recognizer.SetUiTouchQuery([](const scenix::Vector2& p) { return p.x < 50; });
  Frame({At(0, 10, 10, B)});
  Frame({At(0, 10, 10, S)});
  Frame({At(0, 10, 10, E)});
  // OverUIElement comes for the first frame and again for the held one; the lift has its own
  // event, and no ordinary touch or tap is raised.
  EXPECT_THAT(events, ElementsAre("OverUIElement", "OverUIElement", "UIElementTouchUp"));

  events.clear();
  recognizer.settings().uiCompatibility = true;
  // 0.4 s without touches keeps the next touch, at the same spot, from being taken together with
  // the previous one.
  for (int i = 0; i < 8; ++i) Frame({});
  Frame({At(0, 10, 10, B)});
  Frame({At(0, 10, 10, E)});
  EXPECT_THAT(events, ElementsAre("OverUIElement", "TouchStart", "UIElementTouchUp", "SimpleTap", "TouchUp"));
  // The ordinary events carry the flag, so a handler can still tell that the touch was on the UI.
  EXPECT_TRUE(records.back().isOverGui);

  events.clear();
  // With UI mode off, the same spot raises no UI event, although the query is still set and
  // compatibility is still on.
  recognizer.settings().uiMode = false;
  Frame({At(0, 10, 10, B)});
  EXPECT_THAT(events, ElementsAre("TouchStart"));
}

TEST_F(RecognizerTest, TheMasterSwitchOffForgetsAndRaisesNothing) {
  Frame({At(0, 10, 10, B)});
  recognizer.settings().enabled = false;
  // The frame processed while switched off drops the finger without even a Cancel.
  Frame({At(0, 40, 10, M)});
  recognizer.settings().enabled = true;
  // A touch has to be seen from its Began phase to start a gesture, so a finger first met while
  // moving is ignored until it lifts.
  Frame({At(0, 60, 10, M)});  // the finger that was down before starts nothing
  Frame({At(0, 60, 10, E)});
  EXPECT_THAT(events, ElementsAre("TouchStart"));
}

TEST_F(RecognizerTest, AHandlerMayUnsubscribeAnotherWhileItRuns) {
  gesture::EventHub& hub = recognizer.events();
  int second = 0;
  int secondId = 0;
  // Captures secondId by reference because the id is assigned only on the next line; it is set by
  // the time the frame runs this handler.
  hub.Subscribe(GestureEvent::TouchStart, [&](const gesture::Gesture&) { hub.Unsubscribe(secondId); });
  secondId = hub.Subscribe(GestureEvent::TouchStart, [&](const gesture::Gesture&) { ++second; });
  Frame({At(0, 10, 10, B)});
  // Removal takes effect within the event being raised: the second handler was still subscribed
  // when it began, yet is not called.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(hub.HandlerCount(GestureEvent::TouchStart), 2);  // the recorder and the first
}


}  // namespace
