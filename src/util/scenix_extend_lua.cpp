// ScenixExtend for the scripts: as methods of the objects they extend and as ScenixExtend.X(obj, ...).
//
//   local copy = target:SafeCopyComponent(source, "SpriteRenderer")

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "script_host/faces/component_face.h"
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

// The type arrives as a raw stack value because scripts may give either the bound class table or
// its name; ComponentTypeArg turns both into the name that the registry knows. An unknown
// component type gives null here, where SafeCopy raises an error.
std::shared_ptr<scenix::Component> SafeAdd(GameObject& go, gflua::StackValue type) {
  return E::SafeAddComponent(go, ComponentTypeArg(type));
}
// The target comes first, so in the method form the receiver is the object that gets the copy. The
// type only selects the source's component: the fields copied are those of that component's
// concrete type, without the skipped names and the fields marked keptFromTemplates.
std::shared_ptr<scenix::Component> SafeCopy(GameObject& target, const GameObject& source, gflua::StackValue type) {
  return E::SafeCopyComponent(target, source, ComponentTypeArg(type));
}
// A flag that is nil or left out counts as false, so inactive objects are passed over by default.
// The search covers all levels below o, and the first match is dropped by position, not by owner.
// With one match on o and two below, the result holds two; with a single match it is empty; with
// none an error is raised.
std::vector<std::shared_ptr<scenix::Component>> InDirectChildren(GameObject& o, gflua::StackValue type,
                                                                 std::optional<bool> includeInactive) {
  return E::GetComponentsInDirectChildren(o, ComponentTypeArg(type), includeInactive.value_or(false));
}
// The wrappers from here to SetLayoutScale give each overload of ScenixExtend a name of its own,
// so that its address can be bound without a cast. This one takes a pointer, which lets a nil
// object through to do nothing.
void SetObjectParent(GameObject* o, const std::shared_ptr<Transform>& p) { E::SetParentAndScale(o, p); }
// Unlike the object form, this leaves the local position as re-parenting computed it. A node at
// world (5, 0, 0) moved under an unrotated, unscaled parent at (2, 0, 0) keeps local (3, 0, 0)
// here, while the object form resets it to zero and so puts the node on its parent.
void SetTransformParent(Transform& t, const std::shared_ptr<Transform>& p) { E::SetParentAndScale(t, p); }
void ScaleObject(GameObject& o) { E::ScaleOne(o); }
void ScaleLayout(RectTransform& o) { E::ScaleOne(o); }
void SetObjectScale(GameObject& o, float x, float y, float z) { E::SetScale(o, x, y, z); }
void SetLayoutScale(RectTransform& o, float x, float y, float z) { E::SetScale(o, x, y, z); }

}  // namespace

// Each operation is bound twice to the same C++ function: as a static that takes the object first,
// and as a method whose receiver fills that first parameter. A change of signature therefore
// alters both forms, and both help texts must follow. The two text colours exist only as static
// fields.
void BindScenixExtend(gflua::Env& env) {
  // SetParentAndScale, ScaleOne and SetScale are each registered twice under one name, and the
  // type of the first argument tells the forms apart. Only the object form of SetParentAndScale
  // can take nil, since the transform form needs a reference. Reading textBlue or textGold gives a
  // copy, so changing a channel of the value read has no effect until the colour is assigned back.
  env.Class<ScenixExtend>("ScenixExtend")
      .Static("RemoveAllComponent", &E::RemoveAllComponent,
          "go  destroys every component of a scene node but its transform")
      .Static("SafeAddComponent", &SafeAdd,
          "go [, type] -> Component  the first component of a type on go, added when there is none")
      .Static("SafeCopyComponent", &SafeCopy,
          "target, source [, type] -> Component  copies source's component of a type onto target (reusing one "
          "there) field by field and answers the copy; raises an error when source has none")
      .Static("SetParentAndScale", &SetObjectParent,
          "[go [, parent]]  sets the parent (keeping the world position), then the local scale to one and the "
          "local position to zero; nothing for nil")
      .Static("SetParentAndScale", &SetTransformParent,
          "transform [, parent]  sets the parent (keeping the world position) and the local scale to one")
      .Static("ScaleOne", &ScaleObject, "go  sets the local scale to one")
      .Static("ScaleOne", &ScaleLayout, "rectTransform  the same for a layout transform")
      .Static("SetScale", &SetObjectScale, "go, x, y, z  sets the local scale")
      .Static("SetScale", &SetLayoutScale, "rectTransform, x, y, z  the same for a layout transform")
      .Static("SetAnchoredPosition", &E::SetAnchoredPosition, "rectTransform, x, y  sets the anchored position")
      .Static("SetAnchoredPositionTR", &E::SetAnchoredPositionTR,
          "transform, x, y  sets the anchored position of a transform's RectTransform; raises an error without "
          "one")
      .Static("SetPivot", &E::SetPivot,
          "transform, x, y  sets the pivot of a transform's RectTransform; raises an error without one")
      .StaticField("textBlue", &E::textBlue, "the blue of rich texts (a copy each read; assign to change it)")
      .StaticField("textGold", &E::textGold, "the gold of rich texts (a copy each read; assign to change it)")
      .Static("GetSizeDelta", &E::GetSizeDelta,
          "go -> Vector2  the size delta of a scene node's RectTransform; raises an error without one")
      .Static("SetSizeDelta", &E::SetSizeDelta,
          "go, x, y  sets the size delta of a scene node's RectTransform; raises an error without one")
      .Static("GetComponentsInDirectChildren", &InDirectChildren,
          "go [, type [, includeInactive]] -> Component[]  every component of a type on the node and below it "
          "(inactive ones with includeInactive), the first (taken to be the node's own) left out; raises an error "
          "when there is none at all")
      .Static("GetModelAnimator", &E::GetModelAnimator,
          "go -> Animator  the first animator in the child named \"model\" or below it; raises an error "
          "without such a child")
      .Static("ResetAllStateTime", &E::ResetAllStateTime,
          "animation  sets the time of every state of a legacy animation to 0")
      .Static("SetOverrideClip", &E::SetOverrideClip,
          "controller, clipName [, clip]  makes clip stand in for the clip named clipName (nil restores it); a "
          "warning line when the controller has no such clip")
      .Static("SetClearFlags", &E::SetClearFlags,
          "camera, flags  sets what a camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)");
  // The scene classes are bound by the engine's bindings first; these add to them.
  env.Class<GameObject>("GameObject")
      .Method("RemoveAllComponent", &E::RemoveAllComponent, "destroys every component of the node but its transform")
      .Method("SafeAddComponent", &SafeAdd,
          "type -> Component  the first component of a type, added when there is none")
      .Method("SafeCopyComponent", &SafeCopy,
          "source [, type] -> Component  copies source's component of a type onto this node (reusing one here) "
          "field by field and answers the copy; raises an error when source has none")
      .Method("SetParentAndScale", &SetObjectParent,
          "[parent]  sets the parent (keeping the world position), then the local scale to one and the local "
          "position to zero")
      .Method("ScaleOne", &ScaleObject, "sets the local scale to one")
      .Method("SetScale", &SetObjectScale, "x, y, z  sets the local scale")
      .Method("GetSizeDelta", &E::GetSizeDelta,
          "-> Vector2  the size delta of the node's RectTransform; raises an error without one")
      .Method("SetSizeDelta", &E::SetSizeDelta,
          "x, y  sets the size delta of the node's RectTransform; raises an error without one")
      .Method("GetComponentsInDirectChildren", &InDirectChildren,
          "type [, includeInactive] -> Component[]  every component of a type on the node and below it "
          "(inactive ones with includeInactive), the first (taken to be the node's own) left out; raises an error "
          "when there is none at all")
      .Method("GetModelAnimator", &E::GetModelAnimator,
          "-> Animator  the first animator in the child named \"model\" or below it; raises an error without "
          "such a child");
  // Animation, Camera, Transform and RectTransform get their methods through ComponentFace, while
  // GameObject and AnimatorOverrideController use env.Class directly.
  ComponentFace<scenix::Animation>(env).Method("ResetAllStateTime", &E::ResetAllStateTime,
      "sets the time of every state to 0");
  // A clipName that the base controller lacks gives only a warning, so a script cannot detect it
  // by catching an error.
  env.Class<scenix::AnimatorOverrideController>("AnimatorOverrideController")
      .Method("SetOverrideClip", &E::SetOverrideClip,
          "clipName [, clip]  makes clip stand in for the clip named clipName (nil restores it)");
  // The number is checked when it is set: one that is no CameraClearFlags value, such as 5, raises
  // an error.
  ComponentFace<scenix::Camera>(env).Method("SetClearFlags", &E::SetClearFlags,
      "flags  sets what the camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)");
  // SetAnchoredPositionTR and SetPivot serve scripts that hold only a plain Transform: they look
  // up the layout transform on the same object, which is why they can raise an error.
  ComponentFace<Transform>(env)
      .Method("SetParentAndScale", &SetTransformParent,
          "[parent]  sets the parent (keeping the world position) and the local scale to one")
      .Method("SetAnchoredPositionTR", &E::SetAnchoredPositionTR,
          "x, y  sets the anchored position of the transform's RectTransform; raises an error without one")
      .Method("SetPivot", &E::SetPivot,
          "x, y  sets the pivot of the transform's RectTransform; raises an error without one");
  // The receiver is already the layout transform, so SetAnchoredPosition needs no lookup and has
  // no "without one" error, unlike SetAnchoredPositionTR.
  ComponentFace<RectTransform>(env)
      .Method("ScaleOne", &ScaleLayout, "sets the local scale to one")
      .Method("SetScale", &SetLayoutScale, "x, y, z  sets the local scale")
      .Method("SetAnchoredPosition", &E::SetAnchoredPosition, "x, y  sets the anchored position");
}

}  // namespace GF::Utils
