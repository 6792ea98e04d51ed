// Layout transforms for the scripts.
//
//   local panel = go:SafeAddComponent("RectTransform")
//   panel.sizeDelta = Vector2(200, 80)

#include "gflua/gflua.h"
#include "scenix/rect_transform.h"
#include "script_host/engine_lua.h"
#include "script_host/values/vector_convert.h"

namespace GF {

void BindEngineLayout(gflua::Env& env) {
  using scenix::RectTransform;
  env.Class<RectTransform>("RectTransform")
      .Base<scenix::Component>()
      .Field("anchoredPosition", &RectTransform::anchoredPosition, "the position relative to the anchors")
      .Field("anchorMin", &RectTransform::anchorMin, "the lower-left anchor")
      .Field("anchorMax", &RectTransform::anchorMax, "the upper-right anchor")
      .Field("pivot", &RectTransform::pivot, "the pivot")
      .Field("sizeDelta", &RectTransform::sizeDelta, "the size relative to the anchors");
}

}  // namespace GF
