// Layout transforms for the scripts, and the parts of ScenixExtend whose values are vectors and colours
// (those conversions live here, beside the engine's other values).
//
// RectTransform (a component): rt.anchoredPosition, rt.anchorMin, rt.anchorMax, rt.pivot, rt.sizeDelta
//   (Vector2, read/write)
// go:GetSizeDelta() -> Vector2 (the object must carry a RectTransform); ScenixExtend.GetSizeDelta(go)
// ScenixExtend.textBlue, ScenixExtend.textGold (Color)
//
//   local panel = go:SafeAddComponent("RectTransform")
//   panel.sizeDelta = Vector2(200, 80)

#include "gflua/gflua.h"
#include "scenix/rect_transform.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"
#include "util/scenix_extend.h"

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

void BindLayoutExtensions(gflua::Env& env) {
  env.Class<scenix::GameObject>("GameObject").Method("GetSizeDelta", &ScenixExtend::GetSizeDelta);
  env.Class<ScenixExtend>("ScenixExtend")
      .Static("GetSizeDelta", &ScenixExtend::GetSizeDelta)
      .StaticField("textBlue", &ScenixExtend::textBlue)
      .StaticField("textGold", &ScenixExtend::textGold);
}

}  // namespace GF
