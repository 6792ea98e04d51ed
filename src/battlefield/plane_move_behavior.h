#pragma once
// PlaneMoveBehavior: a flyer wandering around a centre. A routine ("GetPos") draws a new target in a box
// above the centre twice a second, at least 10 from the last one; every frame the flyer turns its forward
// axis a fixed 0.025 of the way towards the target (per frame, whatever the frame time) and flies
// forward at speed (per second). It starts paused.

#include "scenix/component.h"
#include "scenix/routine.h"
#include "scenix/vector.h"

namespace GF {

class PlaneMoveBehavior final : public scenix::MonoBehaviour {
 public:
  scenix::Vector3 targetPos{40, 40, 40};
  scenix::Vector3 _targetPos;
  bool stopMove = true;
  float speed = 0;
  float ppDis = 0;
  float maxHeight = 0;
  float minHeight = 0;
  scenix::Vector3 towerPos;

  // Always the same orbit: speed 8 around the world origin, half-width 15, heights 14 to 15. The
  // arguments are accepted and not used. Each call starts one more target routine.
  void StartArroundMove(float speed, const scenix::Vector3& pos, float dis, float max, float min);
  void Pause() { stopMove = true; }
  void Continue() { stopMove = false; }
  scenix::Routine GetPos();

  void Update() override;
};

}  // namespace GF
