// Components by type, for the scripts. A type is the bound class (GF.ObjectDicItem) or its full name as
// a string ("GF.ObjectDicItem"): a type of the component registry. Lookups also take its base types
// (Component, Behaviour, MonoBehaviour, Renderer, Collider, ...) and the types only the host makes
// (GF.Main, GF.Utils.FPS, ...); AddComponent only the addable ones.
//
//   local item = go:AddComponent(GF.ObjectDicItem)
//   assert(go:GetComponent("GF.ObjectDicItem") == item)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "scenix/component_registry.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"

namespace GF {
namespace {

using scenix::Component;
using scenix::ComponentType;
using scenix::GameObject;
using ComponentList = std::vector<std::shared_ptr<Component>>;

// The type a Lua value names; null for a name that is no component type. A value that names no type
// at all (not a class table or a string) is a Lua error.
const ComponentType* TypeOf(const gflua::StackValue& type) {
  return scenix::ComponentRegistry::Find(gflua::ClassNameArg(type.State(), type.Index(), "a component type"));
}

void Collect(const GameObject& go, const ComponentType& type, bool firstOnly, ComponentList& out) {
  for (const auto& c : go.components()) {
    if (c->IsDestroyed() || !type.IsInstance(*c)) continue;
    out.push_back(c);
    if (firstOnly) return;
  }
}

// This object and its descendants, depth first; inactive ones only when asked.
void CollectInChildren(const GameObject& go, const ComponentType& type, bool includeInactive, bool firstOnly,
                       ComponentList& out) {
  if (!includeInactive && !go.activeInHierarchy()) return;
  Collect(go, type, firstOnly, out);
  const scenix::Transform& t = go.transform();
  for (int i = 0; i < t.childCount() && !(firstOnly && !out.empty()); ++i)
    CollectInChildren(t.GetChild(i)->gameObject(), type, includeInactive, firstOnly, out);
}

std::shared_ptr<Component> First(const ComponentList& list) { return list.empty() ? nullptr : list.front(); }

// As the engine does, an unknown type name logs and adds nothing.
std::shared_ptr<Component> Add(GameObject& go, gflua::StackValue type) {
  const ComponentType* wanted = TypeOf(type);
  if (!wanted) {
    scenix::Log::Error("AddComponent asking for invalid type \"{0}\"", type.As<std::string>());
    return nullptr;
  }
  if (wanted->role == scenix::ComponentRole::HostMade)
    throw gflua::Error("a " + wanted->luaName + " is made by the host and cannot be added");
  if (!wanted->add) throw gflua::Error("a " + wanted->luaName + " cannot be added by itself; add a type derived from it");
  return wanted->add(go);
}

std::shared_ptr<Component> Get(const GameObject& go, gflua::StackValue type) {
  ComponentList out;
  if (const ComponentType* wanted = TypeOf(type)) Collect(go, *wanted, true, out);
  return First(out);
}

ComponentList GetAll(const GameObject& go, gflua::StackValue type) {
  ComponentList out;
  if (const ComponentType* wanted = TypeOf(type)) Collect(go, *wanted, false, out);
  return out;
}

std::shared_ptr<Component> GetInChildren(const GameObject& go, gflua::StackValue type, std::optional<bool> inactive) {
  ComponentList out;
  if (const ComponentType* wanted = TypeOf(type)) CollectInChildren(go, *wanted, inactive.value_or(false), true, out);
  return First(out);
}

ComponentList GetAllInChildren(const GameObject& go, gflua::StackValue type, std::optional<bool> inactive) {
  ComponentList out;
  if (const ComponentType* wanted = TypeOf(type)) CollectInChildren(go, *wanted, inactive.value_or(false), false, out);
  return out;
}

std::shared_ptr<Component> GetInParent(const GameObject& go, gflua::StackValue type) {
  ComponentList out;
  const ComponentType* wanted = TypeOf(type);
  if (!wanted) return nullptr;
  for (auto t = go.transformPtr(); t && out.empty(); t = t->parent()) Collect(t->gameObject(), *wanted, true, out);
  return First(out);
}

// The same lookups on a component, through its game object.
template <class R, class... A>
auto OnOwner(R (*lookup)(const GameObject&, A...)) {
  return [lookup](const Component& c, A... args) { return lookup(c.gameObject(), std::move(args)...); };
}

}  // namespace

void BindComponentLookup(gflua::Env& env) {
  env.Class<GameObject>("GameObject")
      .Method("AddComponent", &Add, "type -> Component  adds and answers a new component of a type (a bound class or its name); nil, with an "
          "error line, for an unknown name; raises an error for a type the host makes or a base type")
      .Method("GetComponent", &Get, "type -> Component  the first component of a type (its subtypes too) on the node; nil when there is "
          "none")
      .Method("GetComponents", &GetAll, "type -> Component[]  every component of a type on the node; empty when there is none")
      .Method("GetComponentInChildren", &GetInChildren,
          "type [, includeInactive] -> Component  the first component of a type on the node or below it, depth first "
          "(inactive nodes only with includeInactive); nil when there is none")
      .Method("GetComponentsInChildren", &GetAllInChildren,
          "type [, includeInactive] -> Component[]  every component of a type on the node and below it, depth first "
          "(inactive nodes only with includeInactive)")
      .Method("GetComponentInParent", &GetInParent,
          "type -> Component  the first component of a type on the node or a node above it; nil when there is none");
  ComponentFace<Component>(env)
      .Method("GetComponent", OnOwner(&Get), "type -> Component  the first component of a type on the component's node; nil when there is none")
      .Method("GetComponents", OnOwner(&GetAll), "type -> Component[]  every component of a type on the component's node")
      .Method("GetComponentInChildren", OnOwner(&GetInChildren),
          "type [, includeInactive] -> Component  the first component of a type on the node or below it, depth first "
          "(inactive nodes only with includeInactive); nil when there is none")
      .Method("GetComponentsInChildren", OnOwner(&GetAllInChildren),
          "type [, includeInactive] -> Component[]  every component of a type on the node and below it, depth first "
          "(inactive nodes only with includeInactive)")
      .Method("GetComponentInParent", OnOwner(&GetInParent),
          "type -> Component  the first component of a type on the node or a node above it; nil when there is none");
}

}  // namespace GF
