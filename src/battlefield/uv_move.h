#pragma once
// UVMove: scrolls the main texture of its renderer's own material at a constant speed per axis; each
// offset wraps by 100000 once past it.

#include <memory>

#include "scenix/asset_types.h"
#include "scenix/component.h"

namespace GF {

class UVMove final : public scenix::MonoBehaviour {
 public:
  float USpeed = 1;
  int UCount = 1;
  float VSpeed = 1;
  int VCount = 1;
  std::shared_ptr<scenix::Material> mat;

  void Awake() override;
  void Update() override;
};

}  // namespace GF
