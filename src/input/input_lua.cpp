#include "input/input_lua.h"

namespace GF::Input {

void BindInput(gflua::Env& env) {
  BindGestureListener(env);
  BindScreenTouch(env);
  BindCameraControl(env);
}

}  // namespace GF::Input
