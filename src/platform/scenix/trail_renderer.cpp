/*
 * Ages, extends and reads back a trail of timestamped positions: LateUpdate drops old points
 * first, then may destroy the owner, and only then adds the current position, so a new point
 * cannot hide that the trail ran empty.
 */
#include "scenix/trail_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "scenix/game_object.h"
#include "scenix/time.h"

namespace scenix {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("TrailRenderer: index " + std::to_string(index) + " is out of bounds (positionCount " +
                            std::to_string(positionCount()) + ")");
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  std::erase_if(points_, [&](const Point& p) { return now - p.stamp > time; });
  // An object that stood still for `time` has lost its whole trail: that is idle.
  if (autodestruct && had_points_ && points_.empty()) {
    Object::Destroy(gameObjectPtr());
    return;
  }
  const Vector3 here = transform().position();
  if (emitting && (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)) {
    points_.push_back({here, now});
    // From here on an empty points_ lets autodestruct fire; before the first point it cannot.
    had_points_ = true;
  }
}

}  // namespace scenix
