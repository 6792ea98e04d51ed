// CameraControl and UICompatibility for the scripts; every field of CameraControl reads and writes.
//
//   local control = rig:AddComponent("CameraControl")
//   control.translateRotate = false
//   control:Editor(0.5)

#include "gflua/gflua.h"
#include "input/camera_control.h"
#include "input/input_lua.h"
#include "input/ui_compatibility.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF::Input {

void BindCameraControl(gflua::Env& env) {
  using C = CameraControl;
  ComponentFace<C>(env)
      .Method("Awake", &C::Awake, "sets the component up")
      .Method("Update", &C::Update, "reads input and moves the camera")
      .Method("Editor", &C::Editor, "duration  enters the editing view over seconds")
      .Method("ResetEditor", &C::ResetEditor, "duration  leaves the editing view over seconds");
  ComponentFace<UICompatibility>(env)
      .Method("SetCompatibility", &UICompatibility::SetCompatibility,
              "[enabled]  switches the gesture recognizer's UI mode");
}

}  // namespace GF::Input
