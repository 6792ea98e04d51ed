#pragma once
// Records an object template carries so that the scripts find the parts of a unit, a projectile or a
// map (rigid body, colliders, movement, attachment points) without searching the scene. Their fields
// point at other components of the same tree, so they are set by scripts (or by whoever builds the
// tree), not copied by the field registry: a copy would point into the original.

#include <memory>
#include <vector>

#include "scenix/component.h"

namespace scenix {
class Collider;
class Rigidbody;
class Transform;
}  // namespace scenix

namespace gpuskin {
class GPUSkinningPlayerMono;
}

namespace GF {

class CollisionUtils;
class MoveRoot;

class HangPoint : public scenix::MonoBehaviour {};

// The physics and movement parts that units and projectiles share.
struct HangPointBody {
  std::shared_ptr<scenix::Rigidbody> rigid;
  std::shared_ptr<scenix::Collider> rigid_collider;
  std::shared_ptr<scenix::Collider> body_collider;
  std::shared_ptr<CollisionUtils> collision_util;
  std::shared_ptr<MoveRoot> move_script;
};

class HangPointBullet final : public HangPoint, public HangPointBody {};

class HangPointActor final : public HangPoint, public HangPointBody {
 public:
  std::shared_ptr<scenix::Collider> shield_collider;
  std::shared_ptr<gpuskin::GPUSkinningPlayerMono> gpuSkinMono;
  std::shared_ptr<scenix::Transform> hud_point;
  std::shared_ptr<scenix::Transform> hit_pos;
  std::vector<std::shared_ptr<scenix::Transform>> shoot_pos;
};

class HangPointMap final : public HangPoint {
 public:
  std::shared_ptr<scenix::Transform> towerTrans;
  std::vector<std::shared_ptr<scenix::Transform>> monsterTransList;
};

}  // namespace GF
