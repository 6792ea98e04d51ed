// Billboards and screen-half orientation: what the main camera is taken for, and when.

#include <nlohmann/json.hpp>

#include "battlefield/camera_facing.h"
#include "battlefield_test.h"
#include "scenix/camera.h"
#include "scenix/object_template.h"
#include "scenix/quaternion.h"
#include "scenix/screen.h"

namespace battlefield_test {
namespace {

using scenix::Quaternion;
using scenix::Vector3;

// Places an orthographic camera tagged as the main one at z = -10, so units near the origin are in
// front of it. The screen is static state and one test changes its resolution, hence the reset on
// both sides.
class CameraFacingTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    scenix::Screen::ResetForTests();
    eye = At("Eye", {0, 0, -10});
    eye->set_tag("MainCamera");
    camera = eye->AddComponent<scenix::Camera>();
    camera->orthographic = true;
  }
  void TearDown() override {
    scenix::Screen::ResetForTests();
    BattlefieldTest::TearDown();
  }

  // Whether the object's forward axis points at the camera.
  static bool Faces(const scenix::GameObject& go, const scenix::Camera& cam) {
    const Vector3 toCamera = (cam.transform().position() - go.transform().position()).normalized();
    return go.transform().forward() == toCamera;
  }

  std::shared_ptr<scenix::GameObject> eye;
  std::shared_ptr<scenix::Camera> camera;
};

TEST_F(CameraFacingTest, ABillboardFacesTheCameraAtStartAndEnableAndEveryFrameOnlyWhenAsked) {
  auto unit = At("Unit", {3, 0, 0});
  auto look = unit->AddComponent<GF::LookAtCamera>();
  // No frame has run yet: adding the component to an active object is enough to find the camera
  // and turn.
  EXPECT_EQ(look->cam, camera);
  EXPECT_TRUE(Faces(*unit, *camera));
  eye->transform().set_position({0, 8, -10});
  Frames(1);
  EXPECT_TRUE(Faces(*unit, *camera));  // again at its start step

  eye->transform().set_position({0, -8, -10});
  Frames(2);
  EXPECT_FALSE(Faces(*unit, *camera));  // `update` off: no turning on later frames

  look->set_enabled(false);
  // Switching off and on again runs the enable step, the only thing that can turn the unit here
  // while `update` is off.
  look->set_enabled(true);
  EXPECT_TRUE(Faces(*unit, *camera));

  look->update = true;
  eye->transform().set_position({-5, 2, -10});
  Frames(1);
  EXPECT_TRUE(Faces(*unit, *camera));
}

TEST_F(CameraFacingTest, ABillboardWithoutAMainCameraStaysAsItIs) {
  // The camera still exists but no longer counts as the main one, so `cam` stays null and the
  // per-frame turning must cope with that.
  eye->set_tag("Untagged");
  auto unit = At("Unit", {3, 0, 0});
  unit->transform().set_eulerAngles({0, 30, 0});
  auto look = unit->AddComponent<GF::LookAtCamera>();
  look->update = true;
  Frames(1);
  EXPECT_EQ(look->cam, nullptr);
  EXPECT_EQ(unit->transform().rotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(CameraFacingTest, TheScreenHalfPicksTheOrientationAndTheMiddleCountsAsLeft) {
  struct Case {
    float x;
    bool right;
  };
  // Half of the 1280-pixel width is 640. The unit at x = 0 lands exactly there and takes the left
  // orientation, so only a position strictly beyond the half counts as right; 0.01 is already
  // enough.
  for (const Case& c : {Case{0, false}, Case{0.01f, true}, Case{-2, false}, Case{2, true}}) {
    auto unit = At("Unit", {c.x, 0, 0});
    // A starting rotation that matches neither outcome, so a unit that was not turned at all would
    // fail.
    unit->transform().set_localEulerAngles({0, 90, 0});
    auto adapt = unit->AddComponent<GF::AdaptiveDirection>();
    // `dir_1` is the left orientation. `dir_2`, for the right, keeps its default of (0, 180, 0).
    adapt->dir_1 = {0, 0, 10};
    Frames(1);
    // Compared exactly, since a rounding error here would mean that the middle was not being
    // tested.
    if (c.x == 0) {
      ASSERT_EQ(camera->WorldToScreenPoint(unit->transform().position()).x, 640.0f);
    }
    EXPECT_EQ(adapt->cam, camera);
    EXPECT_EQ(unit->transform().localRotation(), Quaternion::Euler(c.right ? Vector3(0, 180, 0) : Vector3(0, 0, 10)))
        << "x " << c.x;
    // Removes the unit at once, so the next case starts with the camera alone.
    scenix::Object::DestroyImmediate(unit);
  }
}

TEST_F(CameraFacingTest, TheScreenWidthIsTheOneTakenAtStart) {
  auto unit = At("Unit", {2, 0, 0});
  auto adapt = unit->AddComponent<GF::AdaptiveDirection>();
  Frames(1);
  EXPECT_EQ(adapt->whidth, 1280.0f);
  EXPECT_EQ(unit->transform().localRotation(), Quaternion::Euler(0, 180, 0));

  // On a 640-pixel screen the unit is drawn right of 320 but left of the 640 kept from the start.
  scenix::Screen::SetResolution(640, 720);
  ASSERT_GT(camera->WorldToScreenPoint(unit->transform().position()).x, 320.0f);
  Frames(1);
  EXPECT_EQ(adapt->whidth, 1280.0f);
  // The kept half is 640, and the unit now lies between 320 and 640, so it counts as left. The
  // unset `dir_1` is zero, which gives the identity rotation.
  EXPECT_EQ(unit->transform().localRotation(), Quaternion::identity);
}

TEST_F(CameraFacingTest, TemplatesCarryTheirSettings) {
  const auto node = scenix::ParseTemplateNode(nlohmann::json::parse(R"({
    "name": "Banner",
    "components": [ { "type": "LookAtCamera", "fields": { "update": true } },
                    { "type": "AdaptiveDirection", "fields": { "dir_1": [0, 90, 0], "dir_2": [0, 270, 0] } } ]
  })"));
  auto banner = scenix::Instantiate(std::make_shared<scenix::ObjectTemplate>(node));
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->GetComponent<GF::LookAtCamera>()->update);
  // 270 differs from the default of 180, so a template field that was ignored would show.
  EXPECT_EQ(banner->GetComponent<GF::AdaptiveDirection>()->dir_2, Vector3(0, 270, 0));
}

}  // namespace
}  // namespace battlefield_test
