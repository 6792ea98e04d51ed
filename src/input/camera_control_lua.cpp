// CameraControl and UICompatibility for the scripts; every field of CameraControl reads and writes.
//
//   local control = rig:AddComponent("CameraControl")
//   control.translateRotate = false
//   control:Editor(0.5)

#include "gflua/gflua.h"
#include "input/camera_control.h"
#include "input/input_lua.h"
#include "input/ui_compatibility.h"
#include "script_host/values/vector_convert.h"

namespace GF::Input {

void BindCameraControl(gflua::Env& env) {
  using C = CameraControl;
  env.Class<C>("CameraControl")
      .Base<scenix::MonoBehaviour>()
      .Method("Awake", &C::Awake, "sets the component up")
      .Method("Update", &C::Update, "reads input and moves the camera")
      .Method("Editor", &C::Editor, "duration  enters the editing view over seconds")
      .Method("ResetEditor", &C::ResetEditor, "duration  leaves the editing view over seconds")
      .Field("mainCamera", &C::mainCamera, "the camera")
      .Field("_localPosition", &C::_localPosition, "the camera's local position")
      .Field("_localRotation", &C::_localRotation, "the camera's local rotation")
      .Field("rotationSpeed", &C::rotationSpeed, "the rotation speed")
      .Field("zoomSpeed", &C::zoomSpeed, "the zoom speed")
      .Field("zoomMin", &C::zoomMin, "the nearest zoom")
      .Field("zoomMax", &C::zoomMax, "the farthest zoom")
      .Field("panSpeed", &C::panSpeed, "the pan speed")
      .Field("translateMin", &C::translateMin, "the lower pan limit")
      .Field("translateMax", &C::translateMax, "the upper pan limit")
      .Field("orthographicSize", &C::orthographicSize, "the orthographic size")
      .Field("fieldOfView", &C::fieldOfView, "the field of view")
      .Field("flipAxis", &C::flipAxis, "inverts the pan axes")
      .Field("stopDragging", &C::stopDragging, "stops dragging")
      .Field("stopZoom", &C::stopZoom, "stops zooming")
      .Field("stopTranslate", &C::stopTranslate, "stops panning")
      .Field("translateRotate", &C::translateRotate, "rotation applied to panning")
      .Field("zoom", &C::zoom, "the current zoom")
      .Field("transPosition", &C::transPosition, "the position panned to");
  env.Class<UICompatibility>("UICompatibility")
      .Base<scenix::MonoBehaviour>()
      .Method("SetCompatibility", &UICompatibility::SetCompatibility,
              "[enabled]  switches the gesture recognizer's UI mode");
}

}  // namespace GF::Input
