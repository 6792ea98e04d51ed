// The input source: what a frame's snapshot says after raw events, and the one-change-per-frame rule.

#include <gtest/gtest.h>

#include "scenix/input.h"
#include "scenix/input_source.h"
#include "scenix_test.h"

namespace {

using scenix::Input;
using scenix::InputSource;
using scenix::TouchPhase;
using scenix::Vector2;

// Raw events are queued and become visible through Input when a frame takes its snapshot, so the
// tests post events, step with Frames and then look. One frame is 0.02 s of game time.
class InputSourceTest : public scenix_test::EngineTest {};

TEST_F(InputSourceTest, AFingerGoesThroughItsPhasesOneFrameEach) {
  InputSource::TouchDown(3, {100, 200});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

  // No event arrives in this frame. Began lasts for one frame, and a finger that stays put turns
  // Stationary.
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  InputSource::TouchMove(3, {110, 200});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.02f);

  InputSource::TouchUp(3);
  Frames(1);
  // A lifted finger still counts in the frame that reports Ended and is gone in the next one.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSourceTest, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
  // The press takes a frame for itself, so the first snapshot shows (5, 5) and the later events
  // wait in the queue. Merging them would hide a quick tap from code that looks for Began.
  InputSource::TouchDown(0, {5, 5});
  InputSource::TouchMove(0, {9, 5});
  InputSource::TouchUp(0);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // the move and the release share a frame
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 5));
  EXPECT_EQ(InputSource::PendingEvents(), 0);
}

TEST_F(InputSourceTest, MovesInOneFrameMergeIntoTheLast) {
  InputSource::TouchDown(0, {0, 0});
  Frames(1);
  InputSource::TouchMove(0, {4, 0});
  InputSource::TouchMove(0, {8, 0});
  Frames(1);
  // The delta runs from the last frame's position, (0, 0), to the last move, (8, 0); the stop at 4
  // leaves no trace.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 0));
}

TEST_F(InputSourceTest, TheFirstFingerIsThePrimaryPointer) {
  InputSource::TouchDown(0, {50, 60});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), scenix::Vector3(50, 60, 0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // landing is no movement

  InputSource::TouchMove(0, {80, 40});
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // An axis gives a tenth of the pixels moved: 80 - 50 = 30 becomes 3.0, and 40 - 60 = -20 becomes
  // -2.0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);

  InputSource::TouchUp(0);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), scenix::Vector3(80, 40, 0));  // stays where the finger left
}

TEST_F(InputSourceTest, MouseButtonsWheelAndKeys) {
  InputSource::MouseMove({10, 10});
  InputSource::MouseDown(1);
  InputSource::Scroll(2);
  InputSource::KeyDown("space");
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Two wheel steps at 0.1 each. Like the pointer axes, the value holds for one frame, while a
  // pressed button stays down until its release.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("space"));

  InputSource::KeyUp("space");
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKey("space"));
}

TEST_F(InputSourceTest, TheMouseDoesNotMoveInTheFrameOfAPress) {
  InputSource::MouseMove({10, 10});
  InputSource::MouseDown(0);
  // This move comes after the press and has to wait, so that the press is seen where it happened,
  // at (10, 10).
  InputSource::MouseMove({30, 10});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), scenix::Vector3(10, 10, 0));
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), scenix::Vector3(30, 10, 0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
}

TEST_F(InputSourceTest, BadQueriesAreErrors) {
  // No finger is down, so index 0 is out of range already. An unknown axis throws too, but an
  // unknown button just counts as not pressed.
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  EXPECT_THROW(Input::GetAxis("Horizontal"), std::invalid_argument);
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputSourceTest, FeedsRunBeforeTheSnapshotAndAResetDropsThem) {
  int calls = 0;
  // The feed runs once a frame and posts its touch on the second call.
  InputSource::AddFeed([&] {
    if (++calls == 2) InputSource::TouchDown(1, {1, 1});
  });
  Frames(2);
  EXPECT_EQ(Input::touchCount(), 1);  // posted by the feed in the same frame
  scenix::Engine::ResetForTests();
  Frames(1);
  // The count stays at 2 because the reset removed the feed, and the finger it had put down is
  // gone as well.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
