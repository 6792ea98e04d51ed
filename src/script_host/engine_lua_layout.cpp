// Layout transforms for the scripts.
//
//   local panel = go:SafeAddComponent("RectTransform")
//   panel.sizeDelta = Vector2(200, 80)

#include "gflua/gflua.h"
#include "scenix/rect_transform.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {

void BindEngineLayout(gflua::Env& env) {
  using scenix::RectTransform;
  ComponentFace<RectTransform>(env);
}

}  // namespace GF
