#pragma once
// What the engine knows of each C++ component class it has met (engine-internal): whether it is a T,
// learnt by one cast per pair of classes and then read from a table, and the dense list of its live
// components. Lookups compare table entries instead of casting each component, and a walk over one type
// visits only the classes of that type and their members, not the whole scene.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "scenix/slot_list.h"

namespace scenix {
class Component;
}

namespace scenix::detail {

// A type that lookups ask for.
struct TypeQuery {
  std::uint32_t id;
  bool (*matches)(const Component&);  // asked once per class
};

std::uint32_t NextTypeQueryId();

template <class T>
const TypeQuery& QueryOf() {
  static const TypeQuery query{NextTypeQueryId(), [](const Component& c) {
                                 if constexpr (std::is_same_v<T, Component>) {
                                   return true;
                                 } else {
                                   return dynamic_cast<const T*>(&c) != nullptr;
                                 }
                               }};
  return query;
}

class ComponentClass {
 public:
  explicit ComponentClass(std::type_index type) : type_(type) {}
  ComponentClass(const ComponentClass&) = delete;
  ComponentClass& operator=(const ComponentClass&) = delete;

  std::type_index type() const { return type_; }

  // Whether this class is (or derives from) the queried type; `instance` is one of its components.
  bool Is(const TypeQuery& query, const Component& instance) const {
    if (query.id < answers_.size() && answers_[query.id] != kUnknown) return answers_[query.id] == kYes;
    return Learn(query, instance);
  }

  // The live components of exactly this class, attached to a game object.
  const SlotList<Component*>& members() const { return members_; }
  SlotHandle Join(Component& component) { return members_.Insert(&component); }
  void Leave(SlotHandle handle) { members_.Erase(handle); }

 private:
  static constexpr signed char kUnknown = -1, kNo = 0, kYes = 1;

  bool Learn(const TypeQuery& query, const Component& instance) const;

  std::type_index type_;
  mutable std::vector<signed char> answers_;  // by query id
  SlotList<Component*> members_;
};

// The record of a class, made on first use; records live as long as the process.
ComponentClass& InternComponentClass(std::type_index type);
// Every class met so far, in the order first met.
const std::vector<ComponentClass*>& ComponentClasses();

template <class T>
ComponentClass& ClassOf() {
  static ComponentClass& record = InternComponentClass(typeid(T));
  return record;
}

// Calls `visit(T&)` for every live attached component of type T (its own class or one derived from it),
// class by class. The visitor must not add or remove components.
template <class T, class F>
void ForEachComponentOf(F&& visit) {
  const TypeQuery& query = QueryOf<T>();
  for (ComponentClass* cls : ComponentClasses()) {
    const auto& members = cls->members();
    if (members.empty() || !cls->Is(query, *members[0])) continue;
    for (Component* c : members) visit(static_cast<T&>(*c));
  }
}

}  // namespace scenix::detail
