// The gesture listener: creation, settings, forwarding of recognizer events and their end on Destroy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/errors.h"
#include "gesture/gesture_component.h"
#include "input_fixture.h"
#include "scenix/camera.h"
#include "scenix/game_object.h"
#include "scenix/input_source.h"
#include "scenix/log.h"

namespace {

using GF::Input::GestureListener;
using gesture::GestureEvent;
using ::testing::ElementsAre;

// Tests the listener as the layer between the static recognizer events and its own handler lists.
// Inst creates the listener together with a recognizer on the same object, setters write into that
// recognizer's settings, and InitDelegate attaches the forwarders that pass raised events on. Most
// event tests skip touch input and call Raise with fixed numbers; one sends a real touch through
// the component. Destroy has to detach the forwarders, because the event table is static and
// outlives the listener.
class GestureListenerTest : public InputTest {
 protected:
  static void Raise(GestureEvent event, int touchCount, scenix::Vector2 position = {1, 2}) {
    gesture::Gesture g;
    g.touchCount = touchCount;
    // The numbers are chosen so that a sum or product in a handler shows which fields were passed
    // on.
    g.position = position;
    g.deltaPosition = {3, 4};
    g.deltaPinch = 5;
    g.deltaTime = 0.25f;
    gesture::GestureComponent::Events().Raise(event, g);
  }
};

TEST_F(GestureListenerTest, InstCreatesTheListenerWithItsRecognizerAndAppliesItsDefaults) {
  auto listener = GestureListener::Inst();
  EXPECT_EQ(GestureListener::Inst(), listener);
  EXPECT_EQ(listener->gameObject().name(), "GestureListener");
  ASSERT_TRUE(GestureListener::gesture);
  // The recognizer is a component of the listener's own game object.
  EXPECT_EQ(&GestureListener::gesture->gameObject(), &listener->gameObject());
  const auto& settings = listener->GetGesture()->settings();
  EXPECT_EQ(settings.priority, gesture::GesturePriority::Taps);
  EXPECT_EQ(settings.minPinchLength, 0.0f);
  EXPECT_FALSE(settings.twist);
  EXPECT_FALSE(settings.twoFingerSwipe);
}

TEST_F(GestureListenerTest, AListenerPlacedInTheSceneHasNoRecognizerAndItsSettingsFail) {
  // Inst takes over a listener it finds in the scene and then creates no recognizer, so calls that
  // need one throw.
  auto placed = scenix::GameObject::Create("Placed")->AddComponent<GestureListener>();
  EXPECT_EQ(GestureListener::Inst(), placed);
  EXPECT_THROW(placed->SetPinchSwitch(false), GF::Error);
  EXPECT_THROW(GestureListener::GetSceneNodeAt({0, 0}, false), GF::Error);
}

TEST_F(GestureListenerTest, PickableLayers) {
  auto listener = GestureListener::Inst();
  auto& settings = listener->GetGesture()->settings();
  listener->Set2DPickAbleLayers(1 << 8);
  EXPECT_TRUE(settings.pick2D);
  // For 2D, -1 means off and leaves the last mask alone; for 3D it is stored as an ordinary mask
  // of all layers.
  listener->Set2DPickAbleLayers(-1);
  EXPECT_FALSE(settings.pick2D);
  EXPECT_EQ(settings.pickable2DLayers, 1 << 8);  // kept for later
  listener->Set3DPickAbleLayers(-1);
  EXPECT_EQ(settings.pickable3DLayers, -1);
}

TEST_F(GestureListenerTest, SettingsReachTheRecognizer) {
  auto listener = GestureListener::Inst();
  // This refers to the recognizer's own settings, so the checks below see each setter's effect
  // without fetching them again.
  auto& settings = listener->GetGesture()->settings();
  listener->SetThisEnable(false);
  listener->SetUIMode(false);
  listener->SetAutoSelect(false);
  listener->SetLongTapTime(2.5f);
  listener->SetDoubleTapTime(0.5f);
  listener->Set2FingersGestureSwitch(false);
  listener->SetPinchSwitch(false);
  listener->SetTwistSwitch(true);
  listener->Set2FingersSwipeSwitch(true);
  EXPECT_FALSE(settings.enabled);
  EXPECT_FALSE(settings.uiMode);
  EXPECT_FALSE(settings.autoSelect);
  EXPECT_EQ(settings.longTapTime, 2.5f);
  EXPECT_EQ(settings.doubleTapTime, 0.5f);
  EXPECT_FALSE(settings.twoFingerGestures);
  EXPECT_FALSE(settings.pinch);
  EXPECT_TRUE(settings.twist);
  EXPECT_TRUE(settings.twoFingerSwipe);

  auto camera = scenix::GameObject::Create("Eye")->AddComponent<scenix::Camera>();
  listener->AddTouchCamera(camera, true);
  // Adding a camera a second time makes no second entry; the later isGui value replaces the
  // earlier one.
  listener->AddTouchCamera(camera, false);
  ASSERT_EQ(settings.cameras.size(), 1u);
  EXPECT_FALSE(settings.cameras[0].isGui);
  listener->RemoveTouchCamera(camera);
  EXPECT_TRUE(settings.cameras.empty());
}

TEST_F(GestureListenerTest, ForwardsEachEventWithItsNumbersAndDropsDragsOfTwoFingers) {
  auto listener = GestureListener::Inst();
  std::vector<std::string> calls;
  // Only the address of key matters: it names the owner of a handler, and one key can serve
  // several lists.
  int key = 0;
  listener->OnDragEvent.Add([&](float x, float y) { calls.push_back("drag " + std::to_string(int(x + y))); }, &key);
  listener->OnDragEndEvent.Add(
      [&](float x, float y, float dx, float dy) { calls.push_back("end " + std::to_string(int(x + y + dx + dy))); },
      &key);
  listener->OnPinchInEvent.Add([&](float d, float t) { calls.push_back("pinch " + std::to_string(d * t)); }, &key);
  listener->OnLongTapEvent.Add([&](float, float, float t) { calls.push_back("long " + std::to_string(t)); }, &key);
  listener->OnTouchEnd2FingersEvent.Add([&] { calls.push_back("end2"); }, &key);
  // With position (1, 2), delta (3, 4), pinch 5 and time 0.25 the results are 1 + 2 = 3 for the
  // drag, 1 + 2 + 3 + 4 = 10 for its end and 5 x 0.25 = 1.25 for the pinch. The calls with a touch
  // count of 2 leave no entry for Drag and DragEnd, while DragEnd2Fingers has a list of its own.
  Raise(GestureEvent::Drag, 1);
  Raise(GestureEvent::Drag, 2);
  Raise(GestureEvent::DragEnd, 1);
  Raise(GestureEvent::DragEnd, 2);
  Raise(GestureEvent::PinchIn, 2);
  Raise(GestureEvent::LongTap, 1);
  Raise(GestureEvent::DragEnd2Fingers, 2);
  Raise(GestureEvent::SwipeEnd2Fingers, 2);  // a list nobody set: nothing happens
  EXPECT_THAT(calls, ElementsAre("drag 3", "end 10", "pinch 1.250000", "long 0.250000", "end2"));
}

TEST_F(GestureListenerTest, AHandlerAddedTwiceRunsTwiceAndRemovingOnceLeavesOne) {
  auto listener = GestureListener::Inst();
  int runs = 0;
  int key = 0;
  auto handler = [&](float, float) { ++runs; };
  listener->OnSimpleTapEvent.Add(handler, &key);
  listener->OnSimpleTapEvent.Add(handler, &key);
  Raise(GestureEvent::SimpleTap, 1);
  EXPECT_EQ(runs, 2);
  // Remove takes out one entry for the key, not all of them, so the next tap adds one run: 2 + 1 =
  // 3.
  EXPECT_TRUE(listener->OnSimpleTapEvent.Remove(&key));
  Raise(GestureEvent::SimpleTap, 1);
  EXPECT_EQ(runs, 3);
}

TEST_F(GestureListenerTest, EachInitDelegateAddsAFurtherSetOfForwarders) {
  auto listener = GestureListener::Inst();
  int runs = 0;
  listener->OnCancelEvent.Add([&] { ++runs; }, nullptr);
  // Inst has already attached one set. A second call doubles every forwarder, so a handler that
  // was added once runs twice for each event.
  listener->InitDelegate();
  Raise(GestureEvent::Cancel, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(gesture::GestureComponent::Events().HandlerCount(GestureEvent::Cancel), 2);
}

TEST_F(GestureListenerTest, NoEventReachesADestroyedListenerAndInstMakesBothAnew) {
  // This pointer keeps the old object's memory in use after Destroy, so the comparison with the
  // fresh listener cannot be fooled by a reused address.
  auto listener = GestureListener::Inst();
  int runs = 0;
  listener->OnTouchStartEvent.Add([&](float, float) { ++runs; }, nullptr);
  GestureListener::Destroy();
  EXPECT_FALSE(GestureListener::gesture);
  // The count shows that the forwarder is really gone, not merely that it does nothing.
  EXPECT_EQ(gesture::GestureComponent::Events().HandlerCount(GestureEvent::TouchStart), 0);
  Raise(GestureEvent::TouchStart, 1);
  EXPECT_EQ(runs, 0);
  auto fresh = GestureListener::Inst();
  EXPECT_NE(fresh, listener);
  EXPECT_TRUE(scenix::IsAlive(GestureListener::gesture));
}

TEST_F(GestureListenerTest, RealTouchesBecomeTapsThroughTheRecognizerComponent) {
  auto listener = GestureListener::Inst();
  std::vector<float> taps;
  listener->OnSimpleTapEvent.Add([&](float x, float y) { taps.insert(taps.end(), {x, y}); }, nullptr);
  Frames(1);
  scenix::InputSource::TouchDown(0, {300, 120});
  Frames(1);
  // The finger is lifted one frame of 0.125 s after the press and never moved, which makes it a
  // simple tap at the press position.
  scenix::InputSource::TouchUp(0);
  Frames(1);
  EXPECT_THAT(taps, ElementsAre(300.0f, 120.0f));
}

TEST_F(GestureListenerTest, LateUpdateRaisesTheFrameTime) {
  auto listener = GestureListener::Inst();
  std::vector<float> times;
  listener->OnLateUpdate.Add([&](float dt) { times.push_back(dt); }, nullptr);
  // 0.25 is a binary fraction, so the float times can be compared exactly.
  Frames(2, 0.25);
  EXPECT_THAT(times, ElementsAre(0.25f, 0.25f));
}

TEST_F(GestureListenerTest, DebugTouchWritesOnlyWithTheLogEnabled) {
  auto listener = GestureListener::Inst();
  scenix::LogCapture log;
  listener->DebugTouch("touch {0} at {1}", {"a", "b"});
  EXPECT_TRUE(log.Entries().empty());
  listener->enableLog = true;
  // The placeholders are picked by index, not by order: {1} comes first here and yields "b".
  listener->DebugTouch("touch {1} at {0}", {"a", "b"});
  EXPECT_TRUE(log.Contains("touch b at a"));
  // Index 7 has no argument in an empty list, and that is an error, not text left as it stands.
  EXPECT_THROW(listener->DebugTouch("touch {7}", {}), GF::FormatError);
}

}  // namespace
