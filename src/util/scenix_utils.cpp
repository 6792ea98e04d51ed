/*
 * Gives scripts shortcuts to engine services: timed clean-up, ray casts, component lookup by type
 * name, navigation by path, and changes applied to a hierarchy. Component calls turn a type name
 * into a registry entry through FindType; the adding ones go through AddableType, which also
 * refuses entries that have no add function. Calls that take a pointer return early for a null or
 * destroyed object, while those that take a reference expect a live one. No state is kept here
 * between calls.
 */
#include "util/scenix_utils.h"

#include <malloc.h>

#include <chrono>

#include "files/errors.h"
#include "physics/physics.h"
#include "scenix/component_registry.h"
#include "scenix/engine.h"
#include "scenix/geometry.h"
#include "scenix/log.h"
#include "scenix/resources.h"

namespace GF::Utils {
namespace {

using scenix::Component;
using scenix::GameObject;
using scenix::Transform;

// The result keeps its fraction, so a call of 1500 microseconds gives 1.5, not 1.
double MillisecondsSince(std::chrono::system_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - start).count();
}

// Pre-order over the object and all its descendants, inactive ones included.
template <class Visit>
void EachInHierarchy(GameObject& go, Visit&& visit) {
  visit(go);
  Transform& t = go.transform();
  // The visitor is passed on as an lvalue, so one functor serves the whole walk. The child count
  // is read again on every pass, so a visitor must not add, remove or reorder children.
  for (int i = 0; i < t.childCount(); ++i) EachInHierarchy(t.GetChild(i)->gameObject(), visit);
}

bool IsOfType(const Component& component, const scenix::ComponentType& type) { return type.IsInstance(component); }

// The type, when components of it can be added (base classes such as Renderer cannot).
const scenix::ComponentType* AddableType(const std::string& typeName, const char* caller) {
  const scenix::ComponentType* type = ScenixUtils::FindType(typeName, caller);
  // An unknown name passes through as null, already logged by FindType, so callers still have to
  // test the result; only a known type without an add function throws.
  if (type && !type->add) throw ArgumentError(std::string(caller) + ": a " + typeName + " cannot be added by itself");
  return type;
}

}  // namespace

void ScenixUtils::MonoGc() {
  const auto start = std::chrono::system_clock::now();
  // The host has no collected heap of its own; the nearest thing is handing freed memory back.
  ::malloc_trim(0);
  scenix::Log::Info("MonoGc! use {0} ms", MillisecondsSince(start));
}

void ScenixUtils::ResourcesUnloadUnusedAssets() {
  const auto start = std::chrono::system_clock::now();
  scenix::Resources::UnloadUnusedAssets();
  scenix::Log::Info("ResourcesUnloadUnusedAssets! use {0} ms", MillisecondsSince(start));
}

void ScenixUtils::QuitGame() { scenix::Engine::Get().Quit(); }

scenix::RaycastHit ScenixUtils::RaycastLine(const scenix::Vector3& worldPosition, const scenix::Vector3& direction) {
  return PhysicsRaycast(scenix::Ray(worldPosition, direction));
}

scenix::RaycastHit ScenixUtils::PhysicsRaycast(const scenix::Ray& ray) {
  scenix::RaycastHit hit;
  // A miss resets the record, so nothing the cast may have written to it reaches the caller.
  if (!scenix::Physics::Raycast(ray, hit)) hit = {};
  return hit;
}

const scenix::ComponentType* ScenixUtils::FindType(const std::string& typeName, const char* caller) {
  const scenix::ComponentType* type = scenix::ComponentRegistry::Find(typeName);
  if (!type) scenix::Log::Error("{0}: no component type \"{1}\"", caller, typeName);
  return type;
}

std::shared_ptr<Component> ScenixUtils::FirstOf(const GameObject& go, const scenix::ComponentType& type) {
  for (const auto& c : go.components()) {
    // The destroyed test comes first because the component list can still hold destroyed entries.
    if (!c->IsDestroyed() && IsOfType(*c, type)) return c;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Component>> ScenixUtils::AllInChildren(GameObject& go, const scenix::ComponentType& type,
                                                                  bool includeInactive) {
  std::vector<std::shared_ptr<Component>> found;
  for (auto& c : go.GetComponentsInChildren<Component>(includeInactive)) {
    // The type has to be tested before the move, which can leave c empty.
    if (IsOfType(*c, type)) found.push_back(std::move(c));
  }
  return found;
}

std::shared_ptr<Component> ScenixUtils::Get(const GameObject* go, const std::string& subnode,
                                            const std::string& typeName) {
  if (go == nullptr || go->IsDestroyed()) return nullptr;
  auto node = go->transform().Find(subnode);
  // The type is looked up even when the node is missing, so a misspelt type name is logged in
  // either case.
  const scenix::ComponentType* type = FindType(typeName, "ScenixUtils.Get");
  if (!node || !type) return nullptr;
  return FirstOf(node->gameObject(), *type);
}

std::shared_ptr<Component> ScenixUtils::Get(const Component& go, const std::string& subnode,
                                            const std::string& typeName) {
  auto node = go.transform().Find(subnode);
  // Thrown before the type lookup, so a wrong path hides a wrong type name; with a good path, an
  // unknown type is logged and gives null.
  if (!node) throw ArgumentError("ScenixUtils.Get: no \"" + subnode + "\" below " + go.name());
  const scenix::ComponentType* type = FindType(typeName, "ScenixUtils.Get");
  return type ? FirstOf(node->gameObject(), *type) : nullptr;
}

std::shared_ptr<Component> ScenixUtils::Add(GameObject* go, const std::string& typeName) {
  if (go == nullptr || go->IsDestroyed()) return nullptr;
  // Resolved before anything is destroyed: an unknown or refused type leaves the existing
  // components as they were.
  const scenix::ComponentType* type = AddableType(typeName, "ScenixUtils.Add");
  if (!type) return nullptr;
  for (const auto& c : go->components()) {
    // Derived components match too and are destroyed with the rest. The loop walks the object's
    // own list, so it relies on Destroy not removing entries from that list at once.
    if (!c->IsDestroyed() && IsOfType(*c, *type)) scenix::Object::Destroy(c);
  }
  // Added only after the loop, which would otherwise match the new component and destroy it.
  return type->add(*go);
}

std::shared_ptr<Component> ScenixUtils::TryAddComponent(GameObject& go, const std::string& typeName) {
  const scenix::ComponentType* type = AddableType(typeName, "ScenixUtils.TryAddComponent");
  if (!type) return nullptr;
  // A component of a derived type counts as existing, so nothing is added beside it. A base class
  // is refused above even when the object already holds a match.
  if (auto existing = FirstOf(go, *type)) return existing;
  return type->add(go);
}

std::shared_ptr<GameObject> ScenixUtils::Child(const Transform* go, const std::string& subnode) {
  if (go == nullptr || go->IsDestroyed()) return nullptr;
  auto node = go->Find(subnode);
  return node ? node->gameObjectPtr() : nullptr;
}

std::shared_ptr<GameObject> ScenixUtils::Peer(const Transform* go, const std::string& subnode) {
  if (go == nullptr || go->IsDestroyed()) return nullptr;
  auto parent = go->parent();
  return parent ? Child(parent.get(), subnode) : nullptr;
}

void ScenixUtils::ClearChild(const Transform* go) {
  if (go == nullptr || go->IsDestroyed()) return;
  // Counting down keeps the remaining indices valid even if a child leaves the list when
  // destroyed: three children are taken as 2, 1, 0.
  for (int i = go->childCount() - 1; i >= 0; --i) scenix::Object::Destroy(go->GetChild(i)->gameObjectPtr());
}

void ScenixUtils::SetObjLayer(GameObject* obj, int layer) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  EachInHierarchy(*obj, [layer](GameObject& go) { go.set_layer(layer); });
}

// Names on layers 3 and 5 give 8 | 32 = 40. A repeated name sets the same bit again, and an empty
// list gives 0.
int ScenixUtils::GetLayerBynNames(const std::vector<std::string>& names) {
  int mask = 0;
  for (const std::string& name : names) {
    const int layer = scenix::LayerMask::NameToLayer(name);
    // A negative result marks an unknown name; it must be skipped, as shifting by a negative count
    // is undefined.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void ScenixUtils::SetObjTag(GameObject* obj, const std::string& tag) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  EachInHierarchy(*obj, [&tag](GameObject& go) { go.set_tag(tag); });
}

void ScenixUtils::NormalizeTransform(Transform& transform) {
  transform.set_localScale(scenix::Vector3::one);
  transform.set_localPosition(scenix::Vector3::zero);
  // Unlike the scale and position, this is the world rotation: under a turned parent the local
  // rotation ends up cancelling the parent's, not at zero.
  transform.set_eulerAngles(scenix::Vector3::zero);
}

}  // namespace GF::Utils
