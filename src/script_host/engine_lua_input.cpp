// Input for the scripts: the frame's snapshot of touches, pointer, axes and keys.
//
//   if Input.touchCount == 1 and Input.GetTouch(0).phase == TouchPhase.Began then ... end
//   local dx = Input.GetAxis("Mouse X")

#include "gflua/gflua.h"
#include "scenix/input.h"
#include "script_host/engine_lua.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Input;
using scenix::Touch;
using scenix::Vector3;

// Widens a 2D vector to the Vector3 given to scripts, with z set to 0: (120, 45) becomes (120, 45,
// 0). Touch positions, touch movements and the scroll wheel all pass through it, so scripts can
// combine them with other Vector3 values without converting.
Vector3 Flat(const scenix::Vector2& v) { return {v.x, v.y, 0.0f}; }

}  // namespace

// Registers the touch phase, the touch record and the Input class. Input has static members alone,
// so scripts call Input.GetAxis(...) with a dot and never make an instance.
void BindEngineInput(gflua::Env& env) {
  // The C++ enumerators are passed as they are, so a phase read from a touch and the TouchPhase
  // constant it is compared with have the same value even if the enumeration is renumbered.
  env.Enum<scenix::TouchPhase>("TouchPhase",
                                  {{"Began", scenix::TouchPhase::Began},
                                   {"Moved", scenix::TouchPhase::Moved},
                                   {"Stationary", scenix::TouchPhase::Stationary},
                                   {"Ended", scenix::TouchPhase::Ended},
                                   {"Canceled", scenix::TouchPhase::Canceled}});
  // position and deltaPosition are built anew by Flat at each read and have no setter. Writing to
  // x or y of the returned vector changes that copy and not the touch.
  env.Class<Touch>("Touch")
      .Field("fingerId", &Touch::fingerId, "the finger's id")
      .Property("position", [](const Touch& t) { return Flat(t.position); }, "the position in pixels")
      .Property("deltaPosition", [](const Touch& t) { return Flat(t.deltaPosition); },
          "the movement since the last frame")
      .Field("deltaTime", &Touch::deltaTime, "the time since the last change")
      .Field("tapCount", &Touch::tapCount, "the number of taps")
      .Field("phase", &Touch::phase, "the phase (began, moved, stationary, ended, canceled)");
  // Touch indices count from 0, unlike Lua arrays: with a touchCount of 2 the valid indices are 0
  // and 1, and a loop from 1 to touchCount would skip the first touch and raise an error at 2. The
  // Down and Up calls report a change in the current frame, so a script that does not look each
  // frame can miss one, while GetKey and GetMouseButton report the held state. The lambdas fix the
  // key and axis argument to a string, so names are the one form scripts can pass.
  env.Class<Input>("Input")
      .StaticProperty("touchCount", &Input::touchCount, "the number of touches")
      .Static("GetTouch", [](int index) { return Input::GetTouch(index); },
          "index -> Touch  the touch at an index from 0 this frame; raises an error outside 0..touchCount-1")
      .StaticProperty("touchSupported", &Input::touchSupported, "whether the device takes touches")
      .StaticProperty("mousePresent", &Input::mousePresent, "whether a mouse is present")
      .StaticProperty("mousePosition", &Input::mousePosition, "the mouse position in pixels")
      .StaticProperty("mouseScrollDelta", [] { return Flat(Input::mouseScrollDelta()); }, "the scroll wheel's movement")
      .Static("GetMouseButton", &Input::GetMouseButton, "button -> boolean  whether a mouse button is held")
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown,
          "button -> boolean  whether a mouse button went down this frame")
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp,
          "button -> boolean  whether a mouse button went up this frame")
      .Static("GetAxis", [](const std::string& name) { return Input::GetAxis(name); },
          "name -> number  the smoothed value of a named axis (\"Horizontal\", \"Mouse X\", ...); raises an error for "
          "an axis that is not set up")
      .Static("GetAxisRaw", [](const std::string& name) { return Input::GetAxisRaw(name); },
          "name -> number  the raw value of a named axis; raises an error for an axis that is not set up")
      .Static("GetKey", [](const std::string& name) { return Input::GetKey(name); },
          "name -> boolean  whether a key (\"space\", \"a\", \"left shift\", ...) is held")
      .Static("GetKeyDown", [](const std::string& name) { return Input::GetKeyDown(name); },
          "name -> boolean  whether a key went down this frame")
      .Static("GetKeyUp", [](const std::string& name) { return Input::GetKeyUp(name); },
          "name -> boolean  whether a key went up this frame")
      .StaticProperty("anyKey", &Input::anyKey, "whether any key is held")
      .StaticProperty("anyKeyDown", &Input::anyKeyDown, "whether any key went down this frame");
}

}  // namespace GF
