// ScenixExtend for the scripts: as methods of the objects they extend and as ScenixExtend.X(obj, ...).
//
// go:RemoveAllComponent(), go:SafeAddComponent(typeName), go:SafeCopyComponent(source, typeName),
// go:SetParentAndScale(parentTransform), go:ScaleOne(), go:SetScale(x, y, z), go:SetSizeDelta(x, y),
// go:GetComponentsInDirectChildren(typeName, includeInactive) -> array, go:GetSizeDelta() -> Vector2
// ScenixExtend.textBlue, ScenixExtend.textGold (Color)
// t:SetParentAndScale(parentTransform), t:SetAnchoredPositionTR(x, y), t:SetPivot(x, y)
// rt:ScaleOne(), rt:SetScale(x, y, z), rt:SetAnchoredPosition(x, y)
// go:GetModelAnimator() -> Animator or nil, anim:ResetAllStateTime() (legacy Animation),
// controller:SetOverrideClip(clipName, clip) (AnimatorOverrideController), cam:SetClearFlags(flags) (Camera)
//
//   local copy = target:SafeCopyComponent(source, "SpriteRenderer")

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "script_host/vector_convert.h"
#include "util/component_type_arg.h"
#include "util/scenix_extend.h"
#include "util/util_lua.h"

namespace GF::Utils {
namespace {

using scenix::GameObject;
using scenix::RectTransform;
using scenix::Transform;
using E = ScenixExtend;

std::shared_ptr<scenix::Component> SafeAdd(GameObject& go, gflua::StackValue type) {
  return E::SafeAddComponent(go, ComponentTypeArg(type));
}
std::shared_ptr<scenix::Component> SafeCopy(GameObject& target, const GameObject& source, gflua::StackValue type) {
  return E::SafeCopyComponent(target, source, ComponentTypeArg(type));
}
std::vector<std::shared_ptr<scenix::Component>> InDirectChildren(GameObject& o, gflua::StackValue type,
                                                                 std::optional<bool> includeInactive) {
  return E::GetComponentsInDirectChildren(o, ComponentTypeArg(type), includeInactive.value_or(false));
}
void SetObjectParent(GameObject* o, const std::shared_ptr<Transform>& p) { E::SetParentAndScale(o, p); }
void SetTransformParent(Transform& t, const std::shared_ptr<Transform>& p) { E::SetParentAndScale(t, p); }
void ScaleObject(GameObject& o) { E::ScaleOne(o); }
void ScaleLayout(RectTransform& o) { E::ScaleOne(o); }
void SetObjectScale(GameObject& o, float x, float y, float z) { E::SetScale(o, x, y, z); }
void SetLayoutScale(RectTransform& o, float x, float y, float z) { E::SetScale(o, x, y, z); }

}  // namespace

void BindScenixExtend(gflua::Env& env) {
  env.Class<ScenixExtend>("ScenixExtend")
      .Static("RemoveAllComponent", &E::RemoveAllComponent)
      .Static("SafeAddComponent", &SafeAdd)
      .Static("SafeCopyComponent", &SafeCopy)
      .Static("SetParentAndScale", &SetObjectParent)
      .Static("SetParentAndScale", &SetTransformParent)
      .Static("ScaleOne", &ScaleObject)
      .Static("ScaleOne", &ScaleLayout)
      .Static("SetScale", &SetObjectScale)
      .Static("SetScale", &SetLayoutScale)
      .Static("SetAnchoredPosition", &E::SetAnchoredPosition)
      .Static("SetAnchoredPositionTR", &E::SetAnchoredPositionTR)
      .Static("SetPivot", &E::SetPivot)
      .StaticField("textBlue", &E::textBlue)
      .StaticField("textGold", &E::textGold)
      .Static("GetSizeDelta", &E::GetSizeDelta)
      .Static("SetSizeDelta", &E::SetSizeDelta)
      .Static("GetComponentsInDirectChildren", &InDirectChildren)
      .Static("GetModelAnimator", &E::GetModelAnimator)
      .Static("ResetAllStateTime", &E::ResetAllStateTime)
      .Static("SetOverrideClip", &E::SetOverrideClip)
      .Static("SetClearFlags", &E::SetClearFlags);
  // The scene classes are bound by the engine's bindings first; these add to them.
  env.Class<GameObject>("GameObject")
      .Method("RemoveAllComponent", &E::RemoveAllComponent)
      .Method("SafeAddComponent", &SafeAdd)
      .Method("SafeCopyComponent", &SafeCopy)
      .Method("SetParentAndScale", &SetObjectParent)
      .Method("ScaleOne", &ScaleObject)
      .Method("SetScale", &SetObjectScale)
      .Method("GetSizeDelta", &E::GetSizeDelta)
      .Method("SetSizeDelta", &E::SetSizeDelta)
      .Method("GetComponentsInDirectChildren", &InDirectChildren)
      .Method("GetModelAnimator", &E::GetModelAnimator);
  env.Class<scenix::Animation>("Animation").Method("ResetAllStateTime", &E::ResetAllStateTime);
  env.Class<scenix::AnimatorOverrideController>("AnimatorOverrideController")
      .Method("SetOverrideClip", &E::SetOverrideClip);
  env.Class<scenix::Camera>("Camera").Method("SetClearFlags", &E::SetClearFlags);
  env.Class<Transform>("Transform")
      .Method("SetParentAndScale", &SetTransformParent)
      .Method("SetAnchoredPositionTR", &E::SetAnchoredPositionTR)
      .Method("SetPivot", &E::SetPivot);
  env.Class<RectTransform>("RectTransform")
      .Method("ScaleOne", &ScaleLayout)
      .Method("SetScale", &SetLayoutScale)
      .Method("SetAnchoredPosition", &E::SetAnchoredPosition);
}

}  // namespace GF::Utils
