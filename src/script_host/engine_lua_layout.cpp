// Layout transforms for the scripts.
//
// RectTransform (a component): its values are set through ScenixExtend's operations
// (rt:SetAnchoredPosition(x, y), t:SetPivot(x, y), go:SetSizeDelta(x, y)).
//
//   go:SafeAddComponent("RectTransform"):SetAnchoredPosition(0, 40)

#include "scenix/rect_transform.h"
#include "script_host/engine_lua.h"
#include "gflua/gflua.h"

namespace GF {

void BindEngineLayout(gflua::Env& env) { env.Class<scenix::RectTransform>("RectTransform").Base<scenix::Component>(); }

}  // namespace GF
