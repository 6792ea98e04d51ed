// ScreenTouch for the scripts.
//
//   local touch = rig:AddComponent("ScreenTouch")
//   touch.cam = rig:GetComponent("Camera")
//   touch:RegisterHitEnemy(function(hits) Debug.Log(hits[1].collider.gameObject.name) end)

#include "gflua/gflua.h"
#include "input/input_lua.h"
#include "input/screen_touch.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/vector_convert.h"

// Matches ScreenTouch::HitCall, the parameter type of RegisterHitEnemy; the two signatures have to
// change together.
GFLUA_CALLBACK_SHAPE(void(std::vector<scenix::RaycastHit>));

namespace GF::Input {

void BindScreenTouch(gflua::Env& env) {
  ComponentFace<ScreenTouch>(env)
      .Method("RegisterHitEnemy", &ScreenTouch::RegisterHitEnemy,
          "[callback(hits)]  sets the function a tap calls with every hit of its pick ray on the enemy layers, in the "
          "physics engine's order (replacing an earlier one; nil removes it)")
      .Method("ChangeTouchEnable", &ScreenTouch::ChangeTouchEnable, "[enabled]  turns the rig's touch control (orbit, zoom and taps) on or off")
      .Method("CameraZoom", &ScreenTouch::CameraZoom, "duration, zoom  zooms the camera from its current value to zoom over duration seconds")
      .Method("CameraZoomToDefault", &ScreenTouch::CameraZoomToDefault,
          "duration  CameraZoom to the default zoom (12) over duration seconds")
      .Method("CameraLookAt", &ScreenTouch::CameraLookAt, "position  moves the rig by position's offset from the world origin in a 0.3 s tween (a camera that looks at "
          "the origin then looks at position); calls add up");
}

}  // namespace GF::Input
