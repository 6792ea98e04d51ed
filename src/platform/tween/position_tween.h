#pragma once
// Tweens of a transform's world position: all three axes, or one axis leaving the others as they are at
// each step. With snapping the values are rounded to whole units. Each is added to the frame at once.
//
//   tween::Move(rig, rig->position() + offset, 0.3f);          // ease-out quadratic, scaled time
//   tween::MoveY(rig, rig->position().y + 300.0f, 0.5f)->OnComplete([] { ... });

#include <memory>

#include "scenix/transform.h"
#include "tween/tween.h"

namespace tween {

enum class Axis { X, Y, Z };

std::shared_ptr<Tween> Move(const std::shared_ptr<scenix::Transform>& target, const scenix::Vector3& endValue,
                            float duration, bool snapping = false);
std::shared_ptr<Tween> MoveAxis(const std::shared_ptr<scenix::Transform>& target, Axis axis, float endValue,
                                float duration, bool snapping = false);
inline std::shared_ptr<Tween> MoveX(const std::shared_ptr<scenix::Transform>& target, float endValue, float duration,
                                    bool snapping = false) {
  return MoveAxis(target, Axis::X, endValue, duration, snapping);
}
inline std::shared_ptr<Tween> MoveY(const std::shared_ptr<scenix::Transform>& target, float endValue, float duration,
                                    bool snapping = false) {
  return MoveAxis(target, Axis::Y, endValue, duration, snapping);
}
inline std::shared_ptr<Tween> MoveZ(const std::shared_ptr<scenix::Transform>& target, float endValue, float duration,
                                    bool snapping = false) {
  return MoveAxis(target, Axis::Z, endValue, duration, snapping);
}

}  // namespace tween
