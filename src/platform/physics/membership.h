#pragma once
// How components join and leave a world, and the dense slot lists the worlds keep them in.

#include <cstddef>
#include <utility>
#include <vector>

#include "scenix/component.h"
#include "scenix/game_object.h"

namespace scenix::physics_detail {

// Attached, alive, not being torn down, and on a game object that is active in the hierarchy.
inline bool BelongsInWorld(const Component& c) {
  return c.attached() && !c.tearingDown() && !c.IsDestroyed() && c.gameObject().activeInHierarchy();
}

// Joins or leaves `world` (null without a service) so that membership matches `wanted`.
template <class World, class C>
void SyncMembership(World* world, C& component, bool inWorld, bool wanted) {
  if (!world || inWorld == wanted) return;
  if (wanted) {
    world->Add(component);
  } else {
    world->Remove(component);
  }
}

// The last slot fills the hole; `moved` tells its owner the new index.
template <class Slot, class Moved>
void EraseSlot(std::vector<Slot>& slots, std::size_t index, Moved moved) {
  if (index + 1 != slots.size()) {
    slots[index] = std::move(slots.back());
    moved(slots[index], static_cast<int>(index));
  }
  slots.pop_back();
}

}  // namespace scenix::physics_detail
