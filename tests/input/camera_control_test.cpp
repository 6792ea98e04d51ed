// CameraControl: turning and sliding the rig under the held pointer, and the editor lift.

#include <gtest/gtest.h>

#include <cmath>

#include "input/camera_control.h"
#include "input_fixture.h"
#include "scenix/game_object.h"
#include "scenix/input_source.h"
#include "scenix/transform.h"

namespace {

using scenix::InputSource;
using scenix::Vector3;

// Drives CameraControl through simulated mouse input and stepped frames, then reads where the rig
// ended up. The rig starts at (0, 5, -10), and the tests cover turning about the origin, sliding
// inside a box, the timed editor lift and what Awake stores. Drag returns with the button still
// down, so a test that needs a free pointer has to release it first.
class CameraControlTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    rig = scenix::GameObject::Create("Rig");
    rig->transform().set_position({0, 5, -10});
    control = rig->AddComponent<CameraControl>();
  }
  // Holds the pointer and moves it by (dx, dy) pixels in the next frame.
  void Drag(float dx, float dy) {
    // Every step gets its own frame, so the jump to (400, 200) is used up before the press and the
    // last frame sees only (dx, dy).
    InputSource::MouseMove({400, 200});
    Frames(1);
    InputSource::MouseDown(0);
    Frames(1);
    InputSource::MouseMove({400 + dx, 200 + dy});
    Frames(1);
  }

  std::shared_ptr<scenix::GameObject> rig;
  std::shared_ptr<CameraControl> control;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraControlTest, TurnsTwentyDegreesPerUnitOfHorizontalAxis) {
  Drag(10, 0);  // "Mouse X" = 1
  // (0, 5, -10) turned 20 degrees clockwise seen from above.
  ExpectNear(rig->transform().position(), {-10 * std::sin(20 * 3.14159265f / 180), 5, -10 * std::cos(20 * 3.14159265f / 180)});
}

TEST_F(CameraControlTest, NothingMovesWhileThePointerIsOnTheUiOrNotHeld) {
  // The query claims every point for the UI, so the position of the drag does not matter.
  gesture::SetUiTouchTargetQuery([](const scenix::Vector2&) { return true; });
  Drag(10, 0);
  ExpectNear(rig->transform().position(), {0, 5, -10});
  gesture::SetUiTouchTargetQuery(nullptr);
  InputSource::MouseUp(0);
  Frames(1);
  InputSource::MouseMove({500, 200});
  Frames(1);
  ExpectNear(rig->transform().position(), {0, 5, -10});
}

TEST_F(CameraControlTest, SlideModeMovesAlongUpWithinTheBox) {
  control->translateRotate = false;
  control->translateMin = {-100, 0, -100};
  control->translateMax = {100, 8, 100};
  // Unclamped, the height would be 5 + 20 = 25.
  Drag(0, -20);  // "Mouse Y" = -2: up by 10 x 2, held at 8
  EXPECT_EQ(control->transPosition, Vector3(0, 8, -10));
  ExpectNear(rig->transform().position(), {0, 8, -10});

  control->stopTranslate = true;
  InputSource::MouseMove({400, 100});
  Frames(1);
  ExpectNear(rig->transform().position(), {0, 8, -10});
}

TEST_F(CameraControlTest, AnUnconfiguredBoxPinsTheRigToTheOrigin) {
  control->translateRotate = false;
  // Both corners of the box are still zero, so the clamp pulls every coordinate to 0, also z,
  // which the drag did not touch.
  Drag(0, 10);
  ExpectNear(rig->transform().position(), {0, 0, 0});
}

TEST_F(CameraControlTest, EditorLiftsAndResetEditorBringsBack) {
  control->Editor(0.5f);
  // Four frames of 0.125 s fill the 0.5 s move, which lifts by 300.
  Frames(4);
  EXPECT_FLOAT_EQ(rig->transform().position().y, 305.0f);
  control->ResetEditor(0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(rig->transform().position().y, 5.0f);

  control->Editor(0.5f);
  Frames(2);  // ease-out: three quarters of the way
  EXPECT_FLOAT_EQ(rig->transform().position().y, 230.0f);
  control->ResetEditor(0.5f);  // from the intermediate height
  // The way back is 300 down from the current height, not a return to a stored one: 230 - 300 =
  // -70.
  Frames(5);
  EXPECT_FLOAT_EQ(rig->transform().position().y, -70.0f);
}

TEST_F(CameraControlTest, AwakeCapturesTheRigOnlyWhereNothingIsStored) {
  EXPECT_EQ(control->_localPosition, Vector3(0, 5, -10));
  auto other = scenix::GameObject::Create("Other");
  // An inactive object puts off Awake, so the field can be filled before it runs. The position is
  // then kept, while the rotation, not set by hand, is taken from the transform.
  other->SetActive(false);
  auto stored = other->AddComponent<CameraControl>();
  stored->_localPosition = {1, 2, 3};
  other->transform().set_localRotation(scenix::Quaternion::Euler(0, 90, 0));
  other->SetActive(true);
  EXPECT_EQ(stored->_localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(stored->_localRotation, scenix::Quaternion::Euler(0, 90, 0));
}

}  // namespace
