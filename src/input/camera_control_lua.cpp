// CameraControl and UICompatibility for the scripts; every field of CameraControl reads and writes.
//
// c:Awake(), c:Update()          the creation and per-frame steps (the engine calls them too)
// c:Editor(duration)             lifts the rig 300 units in a position tween
// c:ResetEditor(duration)        lowers it 300 units
// c.mainCamera, c.rotationSpeed, c.zoomSpeed, c.zoomMin, c.zoomMax, c.panSpeed, c.translateMin,
// c.translateMax, c.orthographicSize, c.fieldOfView, c.flipAxis, c.stopDragging, c.stopZoom,
// c.stopTranslate, c.translateRotate, c.zoom, c.transPosition, c._localPosition
// UICompatibility: u:SetCompatibility(b)   the recognizer's UI-compatibility switch
//
//   local control = rig:AddComponent("CameraControl")
//   control.translateRotate = false
//   control:Editor(0.5)

#include "gflua/gflua.h"
#include "input/camera_control.h"
#include "input/input_lua.h"
#include "input/ui_compatibility.h"
#include "script_host/vector_convert.h"

namespace GF::Input {

void BindCameraControl(gflua::Env& env) {
  using C = CameraControl;
  env.Class<C>("CameraControl")
      .Base<scenix::MonoBehaviour>()
      .Method("Awake", &C::Awake)
      .Method("Update", &C::Update)
      .Method("Editor", &C::Editor)
      .Method("ResetEditor", &C::ResetEditor)
      .Field("mainCamera", &C::mainCamera)
      .Field("_localPosition", &C::_localPosition)
      .Field("rotationSpeed", &C::rotationSpeed)
      .Field("zoomSpeed", &C::zoomSpeed)
      .Field("zoomMin", &C::zoomMin)
      .Field("zoomMax", &C::zoomMax)
      .Field("panSpeed", &C::panSpeed)
      .Field("translateMin", &C::translateMin)
      .Field("translateMax", &C::translateMax)
      .Field("orthographicSize", &C::orthographicSize)
      .Field("fieldOfView", &C::fieldOfView)
      .Field("flipAxis", &C::flipAxis)
      .Field("stopDragging", &C::stopDragging)
      .Field("stopZoom", &C::stopZoom)
      .Field("stopTranslate", &C::stopTranslate)
      .Field("translateRotate", &C::translateRotate)
      .Field("zoom", &C::zoom)
      .Field("transPosition", &C::transPosition);
  env.Class<UICompatibility>("UICompatibility")
      .Base<scenix::MonoBehaviour>()
      .Method("SetCompatibility", &UICompatibility::SetCompatibility);
}

}  // namespace GF::Input
