#include "battlefield/collision_utils.h"

#include "physics/collider.h"

namespace GF {
namespace {

void Forward(const CollisionUtils::TriggerCall& call, scenix::Collider& other) {
  if (!call) return;
  // Held for the call, so a function that replaces itself finishes first.
  CollisionUtils::TriggerCall keep = call;
  keep(std::static_pointer_cast<scenix::Collider>(other.shared_from_this()));
}

}  // namespace

void CollisionUtils::OnTriggerEnter(scenix::Collider& other) { Forward(_onTriggerEnterFunc, other); }

void CollisionUtils::OnTriggerExit(scenix::Collider& other) { Forward(_onTriggerExitFunc, other); }

}  // namespace GF
