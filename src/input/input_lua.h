#pragma once
// The Lua faces of the input and camera classes: GF.Input.GestureListener (with the gesture record
// Gesture), ScreenTouch, CameraControl and UICompatibility.

namespace gflua {
class Env;
}

namespace GF::Input {

void BindInput(gflua::Env& env);

// One per class, each in its *_lua.cpp.
void BindGestureListener(gflua::Env& env);
void BindScreenTouch(gflua::Env& env);
void BindCameraControl(gflua::Env& env);

}  // namespace GF::Input
