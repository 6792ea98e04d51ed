// ScreenTouch for the scripts.
//
// t:RegisterHitEnemy(function(hits) end)   hits: RaycastHit[] of a tap's pick ray; nil removes it
// t:ChangeTouchEnable(b)                   touch control on or off (scripted zooms still run)
// t:CameraZoom(duration, zoom)             a timed zoom on unscaled time (duration 0: none)
// t:CameraZoomToDefault(duration)
// t:CameraLookAt(pos)                      moves the rig by pos's offset from the origin in 0.3 s
// t.lookAtPos, t.rotationSpeed, t.rayDistance, t.enemyLayer, t.cam (read/write)
//
//   local touch = rig:AddComponent("ScreenTouch")
//   touch.cam = rig:GetComponent("Camera")
//   touch:RegisterHitEnemy(function(hits) Debug.Log(hits[1].collider.gameObject.name) end)

#include "gflua/gflua.h"
#include "input/input_lua.h"
#include "input/screen_touch.h"
#include "script_host/physics_convert.h"
#include "script_host/vector_convert.h"

GFLUA_CALLBACK_SHAPE(void(std::vector<scenix::RaycastHit>));

namespace GF::Input {

void BindScreenTouch(gflua::Env& env) {
  env.Class<ScreenTouch>("ScreenTouch")
      .Base<scenix::MonoBehaviour>()
      .Method("RegisterHitEnemy", &ScreenTouch::RegisterHitEnemy)
      .Method("ChangeTouchEnable", &ScreenTouch::ChangeTouchEnable)
      .Method("CameraZoom", &ScreenTouch::CameraZoom)
      .Method("CameraZoomToDefault", &ScreenTouch::CameraZoomToDefault)
      .Method("CameraLookAt", &ScreenTouch::CameraLookAt)
      .Field("lookAtPos", &ScreenTouch::lookAtPos)
      .Field("rotationSpeed", &ScreenTouch::rotationSpeed)
      .Field("rayDistance", &ScreenTouch::rayDistance)
      .Field("enemyLayer", &ScreenTouch::enemyLayer)
      .Field("cam", &ScreenTouch::cam);
}

}  // namespace GF::Input
