// ScreenTouch: orbit with inertia, wheel and pinch zoom within limits, the drift back into range,
// scripted zooms and rig moves, and the tap's pick ray.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "input/screen_touch.h"
#include "input_fixture.h"
#include "physics/collider.h"
#include "physics/physics_service.h"
#include "scenix/game_object.h"
#include "scenix/input_source.h"
#include "scenix/time.h"
#include "scenix/transform.h"

namespace {

using scenix::InputSource;
using scenix::Vector3;

// Puts ScreenTouch on a camera rig at (0, 10, -10) and checks orbit, zoom, rig moves and tap
// picking frame by frame. Input goes in through simulated touches and the wheel, the default frame
// of 0.125 s turns speeds into exact steps, and results are read from the rig's position and the
// camera's zoom. Two ranges act on the zoom: touch and wheel can push it as far as 4 and 22, and
// it then drifts back into 5 to 20. SetUp runs one frame so that each test begins with the
// component started.
class ScreenTouchTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    physics = std::make_unique<scenix::PhysicsService>();
    rig = scenix::GameObject::Create("Rig");
    rig->transform().set_position({0, 10, -10});
    camera = rig->AddComponent<scenix::Camera>();
    touch = rig->AddComponent<ScreenTouch>();
    touch->cam = camera;
    Frames(1);  // start: faces the origin, zoom at the default
  }
  void TearDown() override {
    physics.reset();
    InputTest::TearDown();
  }
  Vector3 RigAt() const { return rig->transform().position(); }

  std::unique_ptr<scenix::PhysicsService> physics;
  std::shared_ptr<scenix::GameObject> rig;
  std::shared_ptr<scenix::Camera> camera;
  std::shared_ptr<ScreenTouch> touch;
};

TEST_F(ScreenTouchTest, StartsFacingTheLookAtPointAtTheDefaultZoom) {
  EXPECT_FLOAT_EQ(camera->fieldOfView, 12.0f);
  // From (0, 10, -10) to the origin is (0, -10, 10), normalized.
  EXPECT_EQ(rig->transform().forward(), (Vector3(0, -10, 10)).normalized());
}

TEST_F(ScreenTouchTest, ADragOrbitsAndTheInertiaStopsExactlyOneSecondAfterTheRelease) {
  InputSource::TouchDown(0, {400, 200});
  Frames(1);
  for (int x = 420; x <= 480; x += 20) {
    InputSource::TouchMove(0, {static_cast<float>(x), 200});
    Frames(1);
  }
  EXPECT_NE(RigAt(), Vector3(0, 10, -10));
  EXPECT_FLOAT_EQ(RigAt().y, 10.0f);  // about the vertical axis only
  InputSource::TouchUp(0);
  Frames(1);  // the release frame already coasts
  // path[i] is the position i x 0.125 s after the release frame. path[7] at 0.875 s is the last
  // one that turned, and path[8] at 1 s must already equal it.
  std::vector<Vector3> path;
  for (int i = 0; i < 12; ++i) {
    path.push_back(RigAt());
    Frames(1);
  }
  // Frames at release + 0.25 ... +0.875 still turn; from release + 1 s nothing moves.
  for (int i = 1; i < 7; ++i) EXPECT_NE(path[i], path[i + 1]) << i;
  for (int i = 8; i < 12; ++i) EXPECT_EQ(path[i], path[7]) << i;
  EXPECT_EQ(touch->_currentRotateSpeed, 0.0f);
}

TEST_F(ScreenTouchTest, TwoTouchesNeverOrbitAndThePinchZoomsAtMostSixTenthsAFrame) {
  InputSource::TouchDown(0, {300, 200});
  InputSource::TouchDown(1, {500, 200});
  Frames(1);
  const Vector3 before = RigAt();
  // The gap grows by 20 pixels a frame. At 0.6 a frame the zoom needs about 14 frames from 12 down
  // to 4, so the rest of the 30 press against the limit.
  for (int i = 1; i <= 30; ++i) {
    InputSource::TouchMove(0, {300.0f - 10 * i, 200});
    InputSource::TouchMove(1, {500.0f + 10 * i, 210});
    float zoom = camera->fieldOfView;
    Frames(1);
    EXPECT_GE(camera->fieldOfView, zoom - 0.6f - 1e-4f);
    EXPECT_GE(camera->fieldOfView, 4.0f - 0.25f);  // the touch limit, less one frame of drift back
  }
  EXPECT_EQ(RigAt(), before);
  // Below 5, the lower end of the resting range: a pinch may go past it as long as it lasts.
  EXPECT_LT(camera->fieldOfView, 5.0f);
}

TEST_F(ScreenTouchTest, TheWheelZoomsWithinTheTouchLimitsAndTheZoomDriftsBackAtTwoPerSecond) {
  InputSource::Scroll(-100);  // far out
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 22.0f - 0.25f);  // clamped to 22, then one frame of drift
  // Drift is 2 x 0.125 = 0.25 a frame, so 21.75 falls to 20.75 in four frames. Three more reach
  // 20, and the fourth must not go below it.
  Frames(4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.75f);
  Frames(4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);  // inside [5, 20]: no more drift
  Frames(4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
}

TEST_F(ScreenTouchTest, TheSameNumbersActOnTheOrthographicSizeOnceTheCameraIsOrthographic) {
  camera->orthographic = true;
  camera->orthographicSize = 12.0f;
  InputSource::Scroll(1);  // 0.1 x 3 closer
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 11.7f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 12.0f);
  // The field of view stood at 12 all the while, so the same scroll step gives 11.7 here too.
  camera->orthographic = false;
  InputSource::Scroll(1);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 11.7f);
}

TEST_F(ScreenTouchTest, AScriptedZoomRunsOnUnscaledTimeWhilePausedAndDisabled) {
  touch->ChangeTouchEnable(false);
  scenix::Time::set_timeScale(0.0f);
  touch->CameraZoom(1.0f, 30.0f);
  // Half of the one second has passed, and the zoom is linear: 12 + (30 - 12) / 2 = 21. With a
  // time scale of 0, scaled time would not have moved it at all.
  Frames(4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 21.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  // Zero marks that no scripted zoom is running.
  EXPECT_EQ(touch->_zoomDuration, 0.0f);
  scenix::Time::set_timeScale(1.0f);
  touch->ChangeTouchEnable(true);
  // 30 lies above the range that ends at 20, so two frames of drift take off 0.5.
  Frames(2);  // past maxZoom: drifts back
  EXPECT_FLOAT_EQ(camera->fieldOfView, 29.5f);
}

TEST_F(ScreenTouchTest, AZeroLengthZoomStartsNothingAndANegativeOneJumps) {
  // A duration of 0 is the same value a finished zoom leaves behind, so nothing starts. A negative
  // one reaches its target within the next frame.
  touch->CameraZoom(0.0f, 8.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 12.0f);
  touch->CameraZoom(-1.0f, 8.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 8.0f);
  touch->CameraZoomToDefault(0.25f);
  Frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 12.0f);
}

TEST_F(ScreenTouchTest, CameraLookAtMovesByTheOffsetAndTheOffsetsAddUp) {
  // The argument is an offset for the rig, not a point to look at: (0, 10, -10) + (2, 0, 1) = (2,
  // 10, -9). A second call starts from there.
  touch->CameraLookAt({2, 0, 1});
  Frames(3);
  EXPECT_EQ(RigAt(), Vector3(2, 10, -9));
  touch->CameraLookAt({2, 0, 1});
  Frames(3);
  EXPECT_EQ(RigAt(), Vector3(4, 10, -8));
}

TEST_F(ScreenTouchTest, ATapHandsEveryHitOnTheEnemyLayersToTheCallback) {
  auto enemy = scenix::GameObject::Create("Enemy");
  enemy->set_layer(9);
  enemy->AddComponent<scenix::SphereCollider>()->radius = 1.0f;
  auto friendOnTheWay = scenix::GameObject::Create("Friend");
  // Halfway between the rig and the origin, so the ray meets this one first. It stays on the
  // default layer, and only the layer mask keeps it out of the hits.
  friendOnTheWay->transform().set_position({0, 5, -5});
  friendOnTheWay->AddComponent<scenix::SphereCollider>();
  std::vector<std::string> names;
  touch->RegisterHitEnemy([&](std::vector<scenix::RaycastHit> hits) {
    for (const auto& hit : hits) names.push_back(hit.collider->gameObject().name());
  });
  const float cx = 640, cy = 360;  // the screen's centre looks at the origin
  scenix::Screen::SetResolution(1280, 720);
  InputSource::TouchDown(0, {cx, cy});
  Frames(1);
  EXPECT_TRUE(names.empty());  // enemyLayer is none by default
  // Picking happens in the frame of the press, so each new tap needs a release before it.
  InputSource::TouchUp(0);
  Frames(1);
  touch->enemyLayer = 1 << 9;
  InputSource::TouchDown(0, {cx, cy});
  Frames(1);
  EXPECT_THAT(names, ::testing::ElementsAre("Enemy"));
  InputSource::TouchUp(0);
  Frames(1);
  // Null takes the callback away; the next tap adds no name and must not fail.
  touch->RegisterHitEnemy(nullptr);
  InputSource::TouchDown(0, {cx, cy});
  Frames(1);
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(ScreenTouchTest, WithoutACameraTheFrameFailsLoudlyAndNothingElseBreaks) {
  touch->cam = nullptr;
  scenix::LogCapture log;
  // The error raised inside the component's frame ends up in the log, and Step still returns.
  Frames(1);
  EXPECT_TRUE(log.Contains("ScreenTouch: cam is not set"));
}

}  // namespace
