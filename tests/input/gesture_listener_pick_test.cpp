// The listener over real touches and real picking: drags start on a collider under the finger.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_fixture.h"
#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics_service.h"
#include "scenix/camera.h"
#include "scenix/game_object.h"
#include "scenix/input_source.h"
#include "scenix/transform.h"

namespace {

using GF::Input::GestureListener;
using scenix::InputSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the gesture listener against a physics service, a main camera and simulated touches, so
// that picking and drag events work together. The camera at z = -10 looks at a crate of size 2 at
// the origin, which puts the crate under the screen centre (400, 200) and leaves (10, 10) empty.
// Handlers write each event as a short text into calls, and the tests compare that list or ask
// GetSceneNodeAt directly.
class PickingListenerTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    physics = std::make_unique<scenix::PhysicsService>();
    auto eye = scenix::GameObject::Create("Eye");
    eye->set_tag("MainCamera");
    eye->transform().set_position({0, 0, -10});
    eye->AddComponent<scenix::Camera>();
    crate = scenix::GameObject::Create("Crate");
    crate->AddComponent<scenix::BoxCollider>()->size = {2, 2, 2};
    listener = GestureListener::Inst();
    listener->OnDragStartEvent.Add([this](float x, float y) { Note("start", x, y); }, nullptr);
    listener->OnDragEvent.Add([this](float x, float y) { Note("drag", x, y); }, nullptr);
    listener->OnDragEndEvent.Add([this](float x, float y, float, float) { Note("end", x, y); }, nullptr);
    listener->OnTouchEnd2FingersEvent.Add([this] { calls.push_back("end2"); }, nullptr);
    Frames(1);
  }
  void TearDown() override {
    // The physics service is released first, while the engine it was made for still stands; the
    // base TearDown resets that engine.
    physics.reset();
    InputTest::TearDown();
  }
  void Note(const char* what, float x, float y) {
    calls.push_back(std::string(what) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  }

  std::unique_ptr<scenix::PhysicsService> physics;
  std::shared_ptr<scenix::GameObject> crate;
  std::shared_ptr<GestureListener> listener;
  std::vector<std::string> calls;
};

TEST_F(PickingListenerTest, TheSceneNodeUnderAPointComesFromARayCast) {
  EXPECT_EQ(GestureListener::GetSceneNodeAt({400, 200}, false), crate);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({10, 10}, false), nullptr);
  // The mask holds one bit per layer. The crate is on the default layer 0, so bit 5 alone excludes
  // it, and -1, with all bits set, takes it in again.
  listener->Set3DPickAbleLayers(1 << 5);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({400, 200}, false), nullptr);
  listener->Set3DPickAbleLayers(-1);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({400, 200}, true), crate);
  // With true as second argument the answer also hangs on the two-finger switch: the same point
  // found the crate just before.
  listener->Set2FingersGestureSwitch(false);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({400, 200}, true), nullptr);
}

TEST_F(PickingListenerTest, TwoDimensionalShapesArePickedWhile2DPickingIsOn) {
  auto tile = scenix::GameObject::Create("Tile");
  tile->transform().set_position({4, 1, 0});
  tile->AddComponent<scenix::BoxCollider2D>()->size = {1, 1};
  Frames(1);
  // The point lies a little off the tile's centre (4, 1) but within its half size of 0.5. Letting
  // the camera convert it avoids fixed pixel numbers.
  const scenix::Vector3 at = scenix::Camera::main()->WorldToScreenPoint({4.2f, 1.1f, 0});
  const scenix::Vector2 point{at.x, at.y};
  EXPECT_EQ(GestureListener::GetSceneNodeAt(point, false), nullptr);  // off until a mask is given
  listener->Set2DPickAbleLayers(1);
  EXPECT_EQ(GestureListener::GetSceneNodeAt(point, false), tile);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({10, 10}, false), nullptr);
  EXPECT_EQ(GestureListener::GetSceneNodeAt({400, 200}, false), crate);  // the 3D ray still comes first
  listener->Set2DPickAbleLayers(1 << 5);
  EXPECT_EQ(GestureListener::GetSceneNodeAt(point, false), nullptr);
  // Picking is first made to work again, so that the null below comes from -1 and not from the
  // layer 5 mask. For 2D, -1 switches picking off, unlike the 3D mask.
  listener->Set2DPickAbleLayers(1);
  listener->Set2DPickAbleLayers(-1);
  EXPECT_EQ(GestureListener::GetSceneNodeAt(point, false), nullptr);
}

TEST_F(PickingListenerTest, AOneFingerDragOnAPickedObjectRaisesTheDragEventsWithPositions) {
  InputSource::TouchDown(0, {400, 200});
  Frames(1);
  // The drag starts with this first move, so "start" carries 450 and not the 400 of the press.
  // TouchUp gives no position, and "end" repeats the last one.
  InputSource::TouchMove(0, {450, 200});
  Frames(1);
  InputSource::TouchMove(0, {500, 210});
  Frames(1);
  InputSource::TouchUp(0);
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("start 450,200", "drag 500,210", "end 500,210"));
}

TEST_F(PickingListenerTest, TheSameDragWithTwoFingersRaisesNoneButEndsAsATwoFingerDrag) {
  // The midpoint of the fingers runs 400, 450, 500 like the single finger above, and their gap
  // stays 20, so only the number of fingers differs.
  InputSource::TouchDown(0, {390, 200});
  InputSource::TouchDown(1, {410, 200});
  Frames(1);
  InputSource::TouchMove(0, {440, 200});
  InputSource::TouchMove(1, {460, 200});
  Frames(1);
  InputSource::TouchMove(0, {490, 210});
  InputSource::TouchMove(1, {510, 210});
  Frames(1);
  InputSource::TouchUp(0);
  InputSource::TouchUp(1);
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("end2"));
}

TEST_F(PickingListenerTest, ATwoFingerReleaseWithoutADragIsNoTwoFingerDragEnd) {
  InputSource::TouchDown(0, {390, 200});
  InputSource::TouchDown(1, {410, 200});
  // The fingers rest for two frames without moving, so no two-finger drag begins that a release
  // could end.
  Frames(2);
  InputSource::TouchUp(0);
  InputSource::TouchUp(1);
  Frames(1);
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
