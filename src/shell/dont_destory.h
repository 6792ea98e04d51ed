#pragma once
// Keeps its scene object alive across scene loads (the name is the engine project's own spelling).

#include "scenix/component.h"

class DontDestory : public scenix::MonoBehaviour {
 public:
  void Awake() override;
};
