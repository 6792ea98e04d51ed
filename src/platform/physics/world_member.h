#pragma once
// The base of every collider and body: it joins its world when it becomes active and leaves it when it
// is deactivated or torn down. Each type says in Sync what membership it wants.

#include "scenix/component.h"

namespace scenix::physics_detail {

template <class Base>
class WorldMember : public Base {
 protected:
  WorldMember() = default;

  int slot_ = -1;  // in its world's dense list, -1 when out of the world

 private:
  virtual void Sync() = 0;
  void HandleActivated() override { Sync(); }
  void HandleDeactivated() override { Sync(); }
  void HandleDestroying(bool /*runHooks*/) override { Sync(); }
};

}  // namespace scenix::physics_detail
