#pragma once
// The base of every collider and body, 3D and 2D: it joins the running physics service's world when it
// becomes active and leaves it when it is deactivated, torn down or destroyed. Self is the component type
// the world takes (CRTP); each type says in WantsWorld what else membership needs. The four kinds are
// instantiated in world_member.cpp, where the worlds are complete.

#include <cstddef>
#include <utility>
#include <vector>

#include "scenix/component.h"

namespace scenix {
class PhysicsService;
}

namespace scenix::physics_detail {

class World3D;
class World2D;

// The running physics service's world of that kind; null without a service.
World3D* ServiceWorld(const World3D*);
World2D* ServiceWorld(const World2D*);

// Attached, alive, not being torn down, and on a game object that is active in the hierarchy.
bool BelongsInWorld(const Component& c);

template <class Self, class Base, class World>
class WorldMember : public Base {
 protected:
  WorldMember() = default;

  bool inWorld() const { return slot_ >= 0; }
  // The world while this member is in it, else null.
  World* world() const { return inWorld() ? ServiceWorld(static_cast<const World*>(nullptr)) : nullptr; }
  virtual bool WantsWorld() const { return BelongsInWorld(*this); }

  // Joins or leaves so that membership matches what the member wants now.
  void Sync();
  // For Self's destructor, while Self is still whole.
  void LeaveWorld();

  // The world's side: a dense list of slots, each pointing back at its member through `owner`; a member
  // that leaves takes the last slot into its place.
  template <class Slot>
  static void JoinList(std::vector<Slot>& slots, Self& member, Slot slot) {
    member.slot_ = static_cast<int>(slots.size());
    slots.push_back(std::move(slot));
  }
  template <class Slot>
  static void LeaveList(std::vector<Slot>& slots, Self& member, Self* Slot::*owner) {
    const auto index = static_cast<std::size_t>(member.slot_);
    member.slot_ = -1;
    if (index + 1 != slots.size()) {
      slots[index] = std::move(slots.back());
      (slots[index].*owner)->slot_ = static_cast<int>(index);
    }
    slots.pop_back();
  }
  // The member's slot in this list, or null when it is not in it.
  template <class Slot>
  static Slot* SlotIn(std::vector<Slot>& slots, const Self& member, Self* Slot::*owner) {
    const auto at = static_cast<std::size_t>(member.slot_);
    return member.slot_ >= 0 && at < slots.size() && slots[at].*owner == &member ? &slots[at] : nullptr;
  }

  int slot_ = -1;  // in its world's dense list, -1 when out of the world

 private:
  friend World;
  friend class scenix::PhysicsService;

  Self& self() { return static_cast<Self&>(*this); }
  void HandleActivated() override { Sync(); }
  void HandleDeactivated() override { Sync(); }
  void HandleDestroying(bool /*runHooks*/) override { Sync(); }
};

}  // namespace scenix::physics_detail
