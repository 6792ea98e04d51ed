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

// Adds the methods only. The fields and the component names are declared in
// RegisterInputComponents, so a new field goes there and a new method here.
void BindCameraControl(gflua::Env& env) {
  using C = CameraControl;
  // ResetEditor goes down 300 units from where the rig is and restores no saved position, so
  // calling it without an Editor before it ends 300 units below the start.
  ComponentFace<C>(env)
      .Method("Awake", &C::Awake, "keeps the rig's local position and rotation as _localPosition and _localRotation unless already set")
      .Method("Update", &C::Update, "while the primary pointer is held off the UI (and stopDragging is true): turns the rig about the world up "
          "axis (translateRotate) or slides it along its up axis within translateMin..translateMax")
      .Method("Editor", &C::Editor, "duration  tweens the rig 300 units up over duration seconds (the editing view)")
      .Method("ResetEditor", &C::ResetEditor, "duration  tweens the rig 300 units down over duration seconds, from wherever it is");
  // UICompatibility is registered without fields, so SetCompatibility is what this binding gives
  // scripts to control it.
  ComponentFace<UICompatibility>(env)
      .Method("SetCompatibility", &UICompatibility::SetCompatibility,
              "[enabled]  sets the gesture recognizer's UI-compatibility switch: touches over UI elements also raise "
              "the ordinary gestures; raises an error when the listener has no recognizer");
}

}  // namespace GF::Input
