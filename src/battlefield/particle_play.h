#pragma once
// ParticlePlay: starts its particle system whenever it is enabled (taken from its own object when unset).

#include <memory>

#include "scenix/component.h"

namespace scenix {
class ParticleSystem;
}

namespace GF {

class ParticlePlay final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::ParticleSystem> particle;

  void OnEnable() override;
};

}  // namespace GF
