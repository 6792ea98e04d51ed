#pragma once
// The one owner of the 3D and the 2D world. The run creates it (app wiring, or a test) after the engine
// and destroys it before the process tears its libraries down; while it lives it is the current service
// that colliders, bodies and the Physics statics use. Colliders and bodies that are already active when
// it starts join at once; when it goes, they drop out (and rejoin a later service when they next change
// state).
//
// Each physics step of the player loop (the PhysicsStep frame stage) runs, in order: push the moved
// transforms and changed settings into the worlds, step them by the fixed step, pull dynamic bodies back
// into their transforms, compute this step's trigger pairs and deliver exits, then enters, then stays.

#include <memory>

#include "physics/trigger_pairs.h"

namespace scenix {

namespace physics_detail {
class World3D;
class World2D;
}  // namespace physics_detail

class PhysicsService {
 public:
  PhysicsService();
  ~PhysicsService();
  PhysicsService(const PhysicsService&) = delete;
  PhysicsService& operator=(const PhysicsService&) = delete;

  // The live service, or null.
  static PhysicsService* Current();

  // One physics step (the frame stage calls it; tests may too).
  void Step();

  physics_detail::World3D& world3D() { return *world3d_; }
  physics_detail::World2D& world2D() { return *world2d_; }

 private:
  std::unique_ptr<physics_detail::World3D> world3d_;
  std::unique_ptr<physics_detail::World2D> world2d_;
  physics_detail::PairChanges changes3d_;
  physics_detail::PairChanges changes2d_;
  int hook_ = 0;
};

// Registers the collider and body types with scenix's component registry.
void RegisterPhysicsComponents();

}  // namespace scenix
