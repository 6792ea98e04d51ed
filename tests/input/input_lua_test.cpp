// The Lua faces of input and cameras: event lists by "+" and "-", the listener's settings, ScreenTouch
// and CameraControl fields, Input and Camera.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "gesture/gesture_component.h"
#include "input/gesture_listener.h"
#include "scenix/input_source.h"
#include "scenix/screen.h"
#include "script_host/lua_host_fixture.h"

namespace {

using ::testing::HasSubstr;

// Exercises the script bindings of the input and camera classes by running Lua chunks in a
// launched script host. State passes between chunks and C++ through Lua globals, log entries and
// the static gesture events. Checks inside a chunk use assert, while expected failures go through
// ErrorOf, which hands the message back to C++.
class InputLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
  }
  void TearDown() override {
    // Handlers added from scripts are Lua functions, so the listener that holds them goes before
    // the base class takes the host down.
    GF::Input::GestureListener::Destroy();
    LuaHostTest::TearDown();
  }
  std::string ErrorOf(const std::string& code) {
    // The code becomes the body of a function under pcall. A run without error returns nil as
    // message, which turns into an empty string.
    auto results = Env().DoString("local ok, message = pcall(function() " + code + " end) return message");
    return results.empty() || results.front().IsNil() ? "" : results.front().As<std::string>();
  }
  static void Tap() {
    gesture::Gesture g;
    g.touchCount = 1;
    g.position = {12, 34};
    gesture::GestureComponent::Events().Raise(gesture::GestureEvent::SimpleTap, g);
  }
};

TEST_F(InputLua, AHandlerAddedTwiceRunsTwiceAndRemovingItOnceLeavesOne) {
  // onTap and taps are globals because locals would end with this chunk, and "-" in a later chunk
  // must pass the same function value to find its entry.
  Env().DoString(R"(
    taps = {}
    local l = GF.Input.GestureListener.Inst
    onTap = function(x, y) taps[#taps + 1] = x + y end
    l:OnSimpleTapEvent("+", onTap)
    l:OnSimpleTapEvent("+", onTap)
    l:OnSimpleTapEvent("+", function() end)
  )");
  Tap();
  EXPECT_EQ(Eval("return #taps").As<int>(), 2);
  Env().DoString(R"(GF.Input.GestureListener.Inst:OnSimpleTapEvent("-", onTap))");
  Tap();
  // One of the two entries is left, so the second tap adds one: 2 + 1 = 3. Each entry is 12 + 34 =
  // 46.
  EXPECT_EQ(Eval("return #taps").As<int>(), 3);
  EXPECT_EQ(Eval("return taps[1]").As<int>(), 46);
  // A wrong operator, a handler of the wrong type and a missing handler each have their own
  // message.
  EXPECT_THAT(ErrorOf(R"(GF.Input.GestureListener.Inst:OnSimpleTapEvent("*", onTap))"), HasSubstr("\"+\" or \"-\""));
  EXPECT_THAT(ErrorOf(R"(GF.Input.GestureListener.Inst:OnSimpleTapEvent("+", 5))"), HasSubstr("function"));
  EXPECT_THAT(ErrorOf(R"(GF.Input.GestureListener.Inst:OnSimpleTapEvent("+"))"), HasSubstr("handler"));
}

TEST_F(InputLua, SettingsDebugTouchAndDestroy) {
  scenix::LogCapture log;
  // "hidden" is sent before enableLog is set and must not show up. Lua's true is written as
  // "True", and a Raycast without a hit returns two values, false and nil.
  Env().DoString(R"(
    local L = GF.Input.GestureListener
    local l = L.Inst
    l:Set2DPickAbleLayers(-1)
    l:Set3DPickAbleLayers(-1)
    l:SetLongTapTime(2)
    l:DebugTouch("hidden {0}", 1)
    l.enableLog = true
    l:DebugTouch("touch {0} {1} {2}", 7, "x", true)
    assert(L.GetSceneNodeAt(Vector2(1, 2), false) == nil)
    local hit, record = l:Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), 10, -1)
    assert(hit == false and record == nil)
    L.Destroy()
  )");
  EXPECT_TRUE(log.Contains("touch 7 x True"));
  EXPECT_FALSE(log.Contains("hidden"));
  EXPECT_FALSE(GF::Input::GestureListener::instance);
}

TEST_F(InputLua, InputCameraScreenTouchAndCameraControlFromScripts) {
  scenix::InputSource::TouchDown(4, {100, 50});
  Frames(1);
  Env().DoString(R"(
    assert(Input.touchCount == 1)
    local t = Input.GetTouch(0)
    assert(t.fingerId == 4 and t.phase == TouchPhase.Began and t.position.x == 100)
    assert(Input.GetMouseButtonDown(0) and Input.mousePosition.y == 50)
    assert(Input.GetAxis("Mouse ScrollWheel") == 0)

    local rig = GameObject("Rig")
    local cam = rig:AddComponent(Camera)
    cam.orthographic = true
    cam.orthographicSize = 3
    local p = cam:WorldToScreenPoint(Vector3(0, 3, 5))
    assert(p.y == Screen.height and p.z == 5, tostring(p))
    local ray = cam:ScreenPointToRay(Vector3(Screen.width / 2, Screen.height / 2, 0))
    assert(ray.direction.z == 1)

    local touch = rig:AddComponent(ScreenTouch)
    touch.cam = cam
    touch.enemyLayer = 1 << 9
    touch:RegisterHitEnemy(function(hits) end)
    touch:CameraZoom(0, 5)
    local control = rig:AddComponent("CameraControl")
    assert(control.rotationSpeed == 20)
    assert(Quaternion.Angle(control._localRotation, Quaternion.identity) < 0.01)
    control._localRotation = Quaternion.Euler(0, 90, 0)
    assert(Quaternion.Angle(control._localRotation, Quaternion.Euler(0, 90, 0)) < 0.01)
    control.translateRotate = false
    control:Editor(0.5)
  )");
  EXPECT_THAT(ErrorOf("Input.GetAxis('Horizontal')"), HasSubstr("Input Axis Horizontal is not setup."));
  EXPECT_THAT(ErrorOf("Input.GetTouch(3)"), HasSubstr("outside"));
}

}  // namespace
