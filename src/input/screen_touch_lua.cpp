// ScreenTouch for the scripts.
//
//   local touch = rig:AddComponent("ScreenTouch")
//   touch.cam = rig:GetComponent("Camera")
//   touch:RegisterHitEnemy(function(hits) Debug.Log(hits[1].collider.gameObject.name) end)

#include "gflua/gflua.h"
#include "input/input_lua.h"
#include "input/screen_touch.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/vector_convert.h"

GFLUA_CALLBACK_SHAPE(void(std::vector<scenix::RaycastHit>));

namespace GF::Input {

void BindScreenTouch(gflua::Env& env) {
  env.Class<ScreenTouch>("ScreenTouch")
      .Base<scenix::MonoBehaviour>()
      .Method("RegisterHitEnemy", &ScreenTouch::RegisterHitEnemy,
          "[callback(hit)]  the function called when a touch hits an enemy")
      .Method("ChangeTouchEnable", &ScreenTouch::ChangeTouchEnable, "[enabled]  turns touch control on or off")
      .Method("CameraZoom", &ScreenTouch::CameraZoom, "duration, zoom  zooms the camera over seconds")
      .Method("CameraZoomToDefault", &ScreenTouch::CameraZoomToDefault,
          "duration  zooms back to the default over seconds")
      .Method("CameraLookAt", &ScreenTouch::CameraLookAt, "position  moves the camera to look at a point")
      .Field("lookAtPos", &ScreenTouch::lookAtPos, "the point looked at")
      .Field("rotationSpeed", &ScreenTouch::rotationSpeed, "the rotation speed")
      .Field("rayDistance", &ScreenTouch::rayDistance, "the ray length of enemy picking")
      .Field("enemyLayer", &ScreenTouch::enemyLayer, "the layer mask of enemies")
      .Field("cam", &ScreenTouch::cam, "the camera");
}

}  // namespace GF::Input
