#pragma once
// A trail behind a moving object: after each frame's LateUpdate its position joins the trail when it has
// moved at least minVertexDistance from the newest point; points older than `time` seconds of game time
// fall off the tail. With autodestruct, the object is destroyed once its whole trail has aged away (it
// stood still for `time` seconds).

#include <vector>

#include "scenix/renderer.h"
#include "scenix/vector.h"

namespace scenix {

class TrailRenderer final : public Renderer {
 public:
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool autodestruct = false;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first; throws std::out_of_range outside 0..positionCount()-1.
  Vector3 GetPosition(int index) const;
  void Clear() { points_.clear(); }

  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    float stamp;
  };

  std::vector<Point> points_;
  bool had_points_ = false;
};

}  // namespace scenix
