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

GFLUA_CALLBACK_SHAPE(void(std::vector<scenix::RaycastHit>));

namespace GF::Input {

void BindScreenTouch(gflua::Env& env) {
  ComponentFace<ScreenTouch>(env)
      .Method("RegisterHitEnemy", &ScreenTouch::RegisterHitEnemy,
          "[callback(hit)]  the function called when a touch hits an enemy")
      .Method("ChangeTouchEnable", &ScreenTouch::ChangeTouchEnable, "[enabled]  turns touch control on or off")
      .Method("CameraZoom", &ScreenTouch::CameraZoom, "duration, zoom  zooms the camera over seconds")
      .Method("CameraZoomToDefault", &ScreenTouch::CameraZoomToDefault,
          "duration  zooms back to the default over seconds")
      .Method("CameraLookAt", &ScreenTouch::CameraLookAt, "position  moves the camera to look at a point");
}

}  // namespace GF::Input
