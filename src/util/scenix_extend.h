#pragma once
// ScenixExtend: extension operations on scene objects, transforms and layout transforms (components by
// registered type name, copying through the component field registry, parenting with scale reset,
// anchors, pivot and size) and two text colours. Scripts call them as methods of the extended objects
// (go:SafeAddComponent("SpriteRenderer")) or as ScenixExtend.X(obj, ...).

#include <memory>
#include <string>
#include <vector>

#include "scenix/animation.h"
#include "scenix/animator.h"
#include "scenix/camera.h"
#include "scenix/color.h"
#include "scenix/game_object.h"
#include "scenix/rect_transform.h"
#include "scenix/transform.h"

class ScenixExtend {
 public:
  ScenixExtend() = delete;

  static scenix::Color textBlue;  // (117, 225, 250, 255) / 255
  static scenix::Color textGold;  // (255, 181, 99, 255) / 255

  // Destroys every component but the transform and the layout transform (at the end of the frame).
  static void RemoveAllComponent(scenix::GameObject& go);
  // The existing component of that registered type, or a new one; null (logged) for an unknown type.
  static std::shared_ptr<scenix::Component> SafeAddComponent(scenix::GameObject& go, const std::string& typeName);
  // Copies the source's component of that type onto the target (reusing one already there): every
  // registered field of its concrete type, in the registry's order, except "name", "density" and
  // "usedByComposite". GF::ArgumentError when the type is unknown or the source has no such component.
  static std::shared_ptr<scenix::Component> SafeCopyComponent(scenix::GameObject& target, const scenix::GameObject& source,
                                                              const std::string& typeName);

  // Keeps the world position, then local scale one.
  static void SetParentAndScale(scenix::Transform& t, const std::shared_ptr<scenix::Transform>& p);
  // Nothing for a missing object; otherwise re-parents, local scale one and local position zero.
  static void SetParentAndScale(scenix::GameObject* o, const std::shared_ptr<scenix::Transform>& p);
  static void ScaleOne(scenix::GameObject& o);
  static void ScaleOne(scenix::RectTransform& o);
  static void SetScale(scenix::GameObject& o, float x, float y, float z);
  static void SetScale(scenix::RectTransform& o, float x, float y, float z);

  static void SetAnchoredPosition(scenix::RectTransform& tr, float x, float y);
  // The transform's object must carry a layout transform (GF::ArgumentError otherwise); so must o's below.
  static void SetAnchoredPositionTR(const scenix::Transform& tr, float x, float y);
  static void SetPivot(const scenix::Transform& tr, float x, float y);
  static scenix::Vector2 GetSizeDelta(const scenix::GameObject& o);
  static void SetSizeDelta(const scenix::GameObject& o, float x, float y);

  // Every component of that type in o and its descendants, depth first, without the first one found.
  // GF::ArgumentError when there is none (or the type is unknown).
  static std::vector<std::shared_ptr<scenix::Component>> GetComponentsInDirectChildren(scenix::GameObject& o,
                                                                                     const std::string& typeName,
                                                                                     bool includeInactive);

  // The first animator in o's child "model" and below; GF::ArgumentError when o has no such child.
  static std::shared_ptr<scenix::Animator> GetModelAnimator(scenix::GameObject& o);
  // Every animation state's time back to 0.
  static void ResetAllStateTime(scenix::Animation& anim);
  // Replaces the clip named clipName (a warning when the controller's base has none of that name).
  static void SetOverrideClip(scenix::AnimatorOverrideController& controller, const std::string& clipName,
                              const std::shared_ptr<scenix::AnimationClip>& animationClip);

  // GF::ArgumentError for a value that is no CameraClearFlags.
  static void SetClearFlags(scenix::Camera& camera, scenix::CameraClearFlags flags);

  // The object's layout transform; GF::ArgumentError when it has none.
  static scenix::RectTransform& LayoutOf(const scenix::GameObject& o, const char* caller);
};
