// Layout transforms for the scripts.
//
// RectTransform (a component): rt.anchoredPosition, rt.anchorMin, rt.anchorMax, rt.pivot, rt.sizeDelta
//   (Vector2, read/write)
//
//   local panel = go:SafeAddComponent("RectTransform")
//   panel.sizeDelta = Vector2(200, 80)

#include "gflua/gflua.h"
#include "scenix/rect_transform.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {

void BindEngineLayout(gflua::Env& env) {
  using scenix::RectTransform;
  env.Class<RectTransform>("RectTransform")
      .Base<scenix::Component>()
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace GF
