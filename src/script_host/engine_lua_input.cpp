// Input for the scripts: the frame's snapshot of touches, pointer, axes and keys.
//
// Input.touchCount, Input.GetTouch(i) -> Touch (i from 0), Input.touchSupported, Input.mousePresent
// Input.mousePosition -> Vector3 (pixels from the bottom-left corner), Input.mouseScrollDelta -> Vector3 (y)
// Input.GetMouseButton(b), Input.GetMouseButtonDown(b), Input.GetMouseButtonUp(b)   b = 0, 1, 2
// Input.GetAxis(name), Input.GetAxisRaw(name)   "Mouse X", "Mouse Y", "Mouse ScrollWheel"
// Input.GetKey(name), Input.GetKeyDown(name), Input.GetKeyUp(name), Input.anyKey, Input.anyKeyDown
// Touch: t.fingerId, t.position, t.deltaPosition (Vector3 with z = 0), t.deltaTime, t.tapCount,
//        t.phase (TouchPhase.Began, .Moved, .Stationary, .Ended, .Canceled)
//
//   if Input.touchCount == 1 and Input.GetTouch(0).phase == TouchPhase.Began then ... end
//   local dx = Input.GetAxis("Mouse X")

#include "gflua/gflua.h"
#include "scenix/input.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {
namespace {

using scenix::Input;
using scenix::Touch;
using scenix::Vector3;

Vector3 Flat(const scenix::Vector2& v) { return {v.x, v.y, 0.0f}; }

}  // namespace

void BindEngineInput(gflua::Env& env) {
  env.Enum<scenix::TouchPhase>("TouchPhase",
                                  {{"Began", scenix::TouchPhase::Began},
                                   {"Moved", scenix::TouchPhase::Moved},
                                   {"Stationary", scenix::TouchPhase::Stationary},
                                   {"Ended", scenix::TouchPhase::Ended},
                                   {"Canceled", scenix::TouchPhase::Canceled}});
  env.Class<Touch>("Touch")
      .Field("fingerId", &Touch::fingerId)
      .Property("position", [](const Touch& t) { return Flat(t.position); })
      .Property("deltaPosition", [](const Touch& t) { return Flat(t.deltaPosition); })
      .Field("deltaTime", &Touch::deltaTime)
      .Field("tapCount", &Touch::tapCount)
      .Field("phase", &Touch::phase);
  env.Class<Input>("Input")
      .StaticProperty("touchCount", &Input::touchCount)
      .Static("GetTouch", [](int index) { return Input::GetTouch(index); })
      .StaticProperty("touchSupported", &Input::touchSupported)
      .StaticProperty("mousePresent", &Input::mousePresent)
      .StaticProperty("mousePosition", &Input::mousePosition)
      .StaticProperty("mouseScrollDelta", [] { return Flat(Input::mouseScrollDelta()); })
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .Static("GetAxis", [](const std::string& name) { return Input::GetAxis(name); })
      .Static("GetAxisRaw", [](const std::string& name) { return Input::GetAxisRaw(name); })
      .Static("GetKey", [](const std::string& name) { return Input::GetKey(name); })
      .Static("GetKeyDown", [](const std::string& name) { return Input::GetKeyDown(name); })
      .Static("GetKeyUp", [](const std::string& name) { return Input::GetKeyUp(name); })
      .StaticProperty("anyKey", &Input::anyKey)
      .StaticProperty("anyKeyDown", &Input::anyKeyDown);
}

}  // namespace GF
