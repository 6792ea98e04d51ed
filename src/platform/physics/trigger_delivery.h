#pragma once
// Hands a step's trigger changes to the behaviours, after the library step and outside it: all exits,
// then all enters, then all stays. Each side of a pair hears about the other on its collider's game
// object and, when different, on its rigid body's. A collider that leaves the world during delivery is
// named by no later message.

#include <functional>

#include "physics/trigger_pairs.h"
#include "scenix/component.h"

namespace scenix::physics_detail {

template <class C>
struct TriggerHook {
  void (MonoBehaviour::*call)(C&);
  const char* name;
  detail::HookBits bit;  // behaviours that do not override the hook are skipped
};

template <class C>
struct TriggerHooks {
  TriggerHook<C> enter, stay, exit;
};

// `find` answers the live collider of an id, or null once it has left; `bodyObject` the game object of
// its rigid body as the world knows it, or null.
template <class C>
void DeliverTriggerChanges(const PairChanges& changes, const std::function<C*(std::uint32_t)>& find,
                           const std::function<GameObject*(C&)>& bodyObject, const TriggerHooks<C>& hooks);

}  // namespace scenix::physics_detail
