/*
 * Applies small edits to scene objects, their transforms and layouts, each finished within a
 * single call. Component requests by type name go through ScenixUtils, which resolves the name and
 * tests for an existing component. Layout access that starts from a plain object or transform goes
 * through LayoutOf, so a missing RectTransform throws before anything is read or written. The two
 * text colours are mutable shared values that no function here reads.
 */
#include "util/scenix_extend.h"

#include "files/errors.h"
#include "util/scenix_utils.h"

using GF::Utils::ScenixUtils;
using scenix::Component;
using scenix::GameObject;
using scenix::RectTransform;
using scenix::Transform;

scenix::Color ScenixExtend::textBlue(117.0f / 255.0f, 225.0f / 255.0f, 250.0f / 255.0f, 1.0f);
scenix::Color ScenixExtend::textGold(1.0f, 181.0f / 255.0f, 99.0f / 255.0f, 1.0f);

// Destruction waits for the end of the frame, so the component list can be walked while its
// entries are being marked.
void ScenixExtend::RemoveAllComponent(GameObject& go) {
  for (const auto& c : go.components()) {
    if (dynamic_cast<const Transform*>(c.get()) || dynamic_cast<const RectTransform*>(c.get())) continue;
    scenix::Object::Destroy(c);
  }
}

// An unknown name gives null, while a base class that cannot be added by itself makes
// TryAddComponent throw.
std::shared_ptr<Component> ScenixExtend::SafeAddComponent(GameObject& go, const std::string& typeName) {
  return ScenixUtils::TryAddComponent(go, typeName);
}

void ScenixExtend::SetParentAndScale(Transform& t, const std::shared_ptr<Transform>& p) {
  t.SetParent(p);
  // Scale is set after parenting because keeping the world placement can change the local values.
  t.set_localScale(scenix::Vector3::one);
}

void ScenixExtend::SetParentAndScale(GameObject* o, const std::shared_ptr<Transform>& p) {
  if (o == nullptr || o->IsDestroyed()) return;
  Transform& t = o->transform();
  t.SetParent(p);
  t.set_localScale(scenix::Vector3::one);
  // Unlike the Transform overload, this one also moves the object onto its parent's origin.
  t.set_localPosition(scenix::Vector3::zero);
}

void ScenixExtend::ScaleOne(GameObject& o) { o.transform().set_localScale(scenix::Vector3::one); }
void ScenixExtend::ScaleOne(RectTransform& o) { o.transform().set_localScale(scenix::Vector3::one); }
void ScenixExtend::SetScale(GameObject& o, float x, float y, float z) {
  o.transform().set_localScale(scenix::Vector3(x, y, z));
}
void ScenixExtend::SetScale(RectTransform& o, float x, float y, float z) {
  o.transform().set_localScale(scenix::Vector3(x, y, z));
}

void ScenixExtend::SetClearFlags(scenix::Camera& camera, scenix::CameraClearFlags flags) {
  const int value = static_cast<int>(flags);
  // An enum can hold a number outside its named values, so the range is tested first: 0 or 5
  // throws and leaves the camera unchanged.
  if (value < 1 || value > 4) throw GF::ArgumentError("SetClearFlags: " + std::to_string(value) + " is no CameraClearFlags");
  camera.clearFlags = flags;
}

// The caller's name goes into the error text only. The reference refers to the object's own
// component, so use it at once and don't keep it.
RectTransform& ScenixExtend::LayoutOf(const GameObject& o, const char* caller) {
  auto layout = o.GetComponent<RectTransform>();
  if (!layout) throw GF::ArgumentError(std::string("ScenixExtend.") + caller + ": " + o.name() + " has no RectTransform");
  return *layout;
}

void ScenixExtend::SetAnchoredPosition(RectTransform& tr, float x, float y) { tr.anchoredPosition = {x, y}; }

void ScenixExtend::SetAnchoredPositionTR(const Transform& tr, float x, float y) {
  LayoutOf(tr.gameObject(), "SetAnchoredPositionTR").anchoredPosition = {x, y};
}

void ScenixExtend::SetPivot(const Transform& tr, float x, float y) {
  LayoutOf(tr.gameObject(), "SetPivot").pivot = {x, y};
}

scenix::Vector2 ScenixExtend::GetSizeDelta(const GameObject& o) { return LayoutOf(o, "GetSizeDelta").sizeDelta; }

void ScenixExtend::SetSizeDelta(const GameObject& o, float x, float y) { LayoutOf(o, "SetSizeDelta").sizeDelta = {x, y}; }

std::vector<std::shared_ptr<Component>> ScenixExtend::GetComponentsInDirectChildren(GameObject& o,
                                                                                 const std::string& typeName,
                                                                                 bool includeInactive) {
  // FindType logs an unknown name and returns null; the throw then stops the call before any
  // search.
  const scenix::ComponentType* type = ScenixUtils::FindType(typeName, "ScenixExtend.GetComponentsInDirectChildren");
  if (!type) throw GF::ArgumentError("GetComponentsInDirectChildren: no component type \"" + typeName + "\"");
  auto found = ScenixUtils::AllInChildren(o, *type, includeInactive);
  // The first match is taken to be o's own; with none there is nothing to remove.
  if (found.empty()) throw GF::ArgumentError("GetComponentsInDirectChildren: no " + typeName + " in " + o.name());
  // The order of the rest is kept: three matches give the last two, and a single match gives an
  // empty list, not an error.
  found.erase(found.begin());
  return found;
}
