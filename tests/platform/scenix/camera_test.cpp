// Cameras: projections both ways, rays, viewports and the main camera.

#include <gtest/gtest.h>

#include "scenix/camera.h"
#include "scenix/screen.h"
#include "scenix/transform.h"
#include "scenix_test.h"

namespace {

using scenix::Camera;
using scenix::Vector3;

// The camera sits at the origin looking along +z, on a screen of 800 by 400 pixels with its origin
// at the bottom left. The screen size is static state, so TearDown resets it for other tests.
class CameraTest : public scenix_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenix::Screen::SetResolution(800, 400);
    auto go = scenix::GameObject::Create("Eye");
    camera = go->AddComponent<Camera>();
  }
  void TearDown() override {
    scenix::Screen::ResetForTests();
    EngineTest::TearDown();
  }
  std::shared_ptr<Camera> camera;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, PerspectiveMapsTheViewEdgesToTheScreenEdges) {
  camera->fieldOfView = 90.0f;  // half-height at distance d is d
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {400, 200, 10});
  ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {400, 400, 10});
  // The half-height at distance 10 is 10, and aspect 2 makes the half-width 20, so x = -20 is the
  // left edge.
  ExpectNear(camera->WorldToScreenPoint({-20, 0, 10}), {0, 200, 10});  // aspect 2
  // The z of a screen point is the distance from the camera: at 5 the right edge lies at x = 10
  // and the bottom at y = -5.
  ExpectNear(camera->ScreenToWorldPoint({800, 0, 5}), {10, -5, 5});
}

TEST_F(CameraTest, OrthographicIgnoresDistance) {
  camera->orthographic = true;
  // This is half the visible height, so the view spans 8 units up and 16 across at any depth.
  camera->orthographicSize = 4.0f;
  ExpectNear(camera->WorldToScreenPoint({8, 4, 30}), {800, 400, 30});
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 2}), {-8, -4, 2});
  scenix::Ray ray = camera->ScreenPointToRay({200, 100, 0});
  // Pixel (200, 100) is a quarter of the way in: x = -8 + 16 / 4 = -4 and y = -4 + 8 / 4 = -2.
  ExpectNear(ray.origin, {-4, -2, camera->nearClipPlane});
  ExpectNear(ray.direction, Vector3::forward);
}

TEST_F(CameraTest, RaysFollowTheTransform) {
  camera->transform().set_position({0, 10, 0});
  camera->transform().LookAt({0, 0, 0});  // looking straight down
  scenix::Ray ray = camera->ScreenPointToRay({400, 200, 0});
  ExpectNear(ray.direction, Vector3::down);
  // The ray starts on the near plane, not at the eye, so the ground is the camera's height less
  // the near distance away.
  ExpectNear(ray.GetPoint(10.0f - camera->nearClipPlane), {0, 0, 0});
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {400, 200, 10});
  // A point and its screen position agree both ways, off the axis too.
  Vector3 p{3, 1, -2};
  ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
}

TEST_F(CameraTest, TheViewportIsAPartOfTheScreen) {
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_EQ(camera->pixelWidth(), 400);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  // The viewport begins at pixel 400 and is 400 wide, so pixel 600 is (600 - 400) / 400 = 0.5
  // across it.
  ExpectNear(camera->ScreenToViewportPoint({600, 200, 1}), {0.5f, 0.5f, 1});
  ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {600, 200, 3});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  // The fixture's camera exists already but has no tag yet, so it does not count.
  EXPECT_EQ(Camera::main(), nullptr);
  auto other = scenix::GameObject::Create("Other")->AddComponent<Camera>();
  other->gameObject().set_tag("MainCamera");
  camera->gameObject().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), camera);  // enabled first
  camera->set_enabled(false);
  EXPECT_EQ(Camera::main(), other);
  camera->set_enabled(true);
  EXPECT_EQ(Camera::main(), other);  // enabled again: now after the other one
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  scenix::Object::DestroyImmediate(other->gameObjectPtr());
  EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
