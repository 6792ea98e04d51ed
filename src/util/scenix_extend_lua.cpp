// ScenixExtend for the scripts: as methods of the objects they extend and as ScenixExtend.X(obj, ...).
//
//   local copy = target:SafeCopyComponent(source, "SpriteRenderer")

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "script_host/values/vector_convert.h"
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
      .Static("RemoveAllComponent", &E::RemoveAllComponent, "go  removes every component but the transform")
      .Static("SafeAddComponent", &SafeAdd, "go [, type] -> Component  the component of a type, added when missing")
      .Static("SafeCopyComponent", &SafeCopy,
          "target, source [, type] -> Component  copies a component of a type from source to target")
      .Static("SetParentAndScale", &SetObjectParent, "[go [, parent]]  sets the parent and resets the local scale to one")
      .Static("SetParentAndScale", &SetTransformParent, "transform [, parent]  the same for a transform")
      .Static("ScaleOne", &ScaleObject, "go  sets the local scale to one")
      .Static("ScaleOne", &ScaleLayout, "rectTransform  the same for a layout transform")
      .Static("SetScale", &SetObjectScale, "go, x, y, z  sets the local scale")
      .Static("SetScale", &SetLayoutScale, "rectTransform, x, y, z  the same for a layout transform")
      .Static("SetAnchoredPosition", &E::SetAnchoredPosition, "rectTransform, x, y  sets the anchored position")
      .Static("SetAnchoredPositionTR", &E::SetAnchoredPositionTR,
          "transform, x, y  sets the anchored position of a transform's layout")
      .Static("SetPivot", &E::SetPivot, "transform, x, y  sets the pivot of a transform's layout")
      .StaticField("textBlue", &E::textBlue, "the blue of rich texts")
      .StaticField("textGold", &E::textGold, "the gold of rich texts")
      .Static("GetSizeDelta", &E::GetSizeDelta, "go -> Vector2  the layout size of a scene node")
      .Static("SetSizeDelta", &E::SetSizeDelta, "go, x, y  sets the layout size")
      .Static("GetComponentsInDirectChildren", &InDirectChildren,
          "go [, type [, includeInactive]] -> Component[]  the components of a type on the direct children")
      .Static("GetModelAnimator", &E::GetModelAnimator, "go -> Animator  the animator of a model below the node")
      .Static("ResetAllStateTime", &E::ResetAllStateTime, "animation  rewinds every state of an animation")
      .Static("SetOverrideClip", &E::SetOverrideClip,
          "controller, clipName [, clip]  replaces one clip of an override controller")
      .Static("SetClearFlags", &E::SetClearFlags,
          "camera, flags  sets what a camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)");
  // The scene classes are bound by the engine's bindings first; these add to them.
  env.Class<GameObject>("GameObject")
      .Method("RemoveAllComponent", &E::RemoveAllComponent, "removes every component but the transform")
      .Method("SafeAddComponent", &SafeAdd, "type -> Component  the component of a type, added when missing")
      .Method("SafeCopyComponent", &SafeCopy,
          "source [, type] -> Component  copies a component of a type from another node")
      .Method("SetParentAndScale", &SetObjectParent, "[parent]  sets the parent and resets the local scale to one")
      .Method("ScaleOne", &ScaleObject, "sets the local scale to one")
      .Method("SetScale", &SetObjectScale, "x, y, z  sets the local scale")
      .Method("GetSizeDelta", &E::GetSizeDelta, "-> Vector2  the layout size")
      .Method("SetSizeDelta", &E::SetSizeDelta, "x, y  sets the layout size")
      .Method("GetComponentsInDirectChildren", &InDirectChildren,
          "type [, includeInactive] -> Component[]  the components of a type on the direct children")
      .Method("GetModelAnimator", &E::GetModelAnimator, "-> Animator  the animator of a model below the node");
  env.Class<scenix::Animation>("Animation").Method("ResetAllStateTime", &E::ResetAllStateTime, "rewinds every state");
  env.Class<scenix::AnimatorOverrideController>("AnimatorOverrideController")
      .Method("SetOverrideClip", &E::SetOverrideClip, "clipName [, clip]  replaces one clip");
  env.Class<scenix::Camera>("Camera").Method("SetClearFlags", &E::SetClearFlags,
      "flags  sets what the camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)");
  env.Class<Transform>("Transform")
      .Method("SetParentAndScale", &SetTransformParent, "[parent]  sets the parent and resets the local scale to one")
      .Method("SetAnchoredPositionTR", &E::SetAnchoredPositionTR, "x, y  sets the anchored position of the layout")
      .Method("SetPivot", &E::SetPivot, "x, y  sets the pivot of the layout");
  env.Class<RectTransform>("RectTransform")
      .Method("ScaleOne", &ScaleLayout, "sets the local scale to one")
      .Method("SetScale", &SetLayoutScale, "x, y, z  sets the local scale")
      .Method("SetAnchoredPosition", &E::SetAnchoredPosition, "x, y  sets the anchored position");
}

}  // namespace GF::Utils
