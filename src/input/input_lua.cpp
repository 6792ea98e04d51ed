/*
 * Registers the input components, then binds the Lua classes in the given environment.
 */
#include "input/input_lua.h"

#include "input/input_components.h"

namespace GF::Input {

void BindInput(gflua::Env& env) {
  RegisterInputComponents();
  BindGestureListener(env);
  BindScreenTouch(env);
  BindCameraControl(env);
}

}  // namespace GF::Input
