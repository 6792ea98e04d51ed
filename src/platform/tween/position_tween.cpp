/*
 * Builds tweens that move a transform's world position and hands them to TweenManager. Begin reads
 * the start position, so a tween starts from where the transform is at its first step, not at
 * creation. Apply then interpolates from that fixed start. The transform is held weakly, and once
 * it is gone both methods return false, which makes the Tween base end the tween.
 */
#include "tween/position_tween.h"

#include <cmath>
#include <stdexcept>

#include "tween/tween_manager.h"

namespace tween {
namespace {

using scenix::Transform;
using scenix::Vector3;

// Returns a reference, so the same helper reads and writes the chosen component.
float& Component(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

class TransformTween : public Tween {
 public:
  TransformTween(const std::shared_ptr<Transform>& target, float duration, bool snapping)
      : Tween(duration), target_(target), snapping_(snapping) {}

  // Compares addresses, accepting either the transform or its game object; a freed transform
  // matches nothing.
  bool Targets(const void* target) const override {
    auto live = target_.lock();
    return live && (target == live.get() || target == live->gameObjectPtr().get());
  }

 protected:
  // Null once the transform is freed, destroyed or detached. The returned pointer keeps it alive
  // during the step.
  std::shared_ptr<Transform> Live() const {
    auto live = target_.lock();
    return live && !live->IsDestroyed() && live->attached() ? live : nullptr;
  }
  // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  float Snap(float value) const { return snapping_ ? std::round(value) : value; }

 private:
  std::weak_ptr<Transform> target_;
  bool snapping_;
};

class PositionTween final : public TransformTween {
 public:
  PositionTween(const std::shared_ptr<Transform>& target, const Vector3& end, float duration, bool snapping)
      : TransformTween(target, duration, snapping), end_(end) {}

 private:
  bool Begin() override {
    auto target = Live();
    if (target) start_ = target->position();
    return target != nullptr;
  }
  bool Apply(float p) override {
    auto target = Live();
    if (!target) return false;
    // Computed from the unrounded start each time, so snapping errors do not add up over the
    // steps.
    Vector3 value = Vector3::LerpUnclamped(start_, end_, p);
    target->set_position({Snap(value.x), Snap(value.y), Snap(value.z)});
    return true;
  }

  Vector3 start_;
  Vector3 end_;
};

class AxisTween final : public TransformTween {
 public:
  AxisTween(const std::shared_ptr<Transform>& target, Axis axis, float end, float duration, bool snapping)
      : TransformTween(target, duration, snapping), axis_(axis), end_(end) {}

 private:
  bool Begin() override {
    auto target = Live();
    if (!target) return false;
    Vector3 position = target->position();
    start_ = Component(position, axis_);
    return true;
  }
  bool Apply(float p) override {
    auto target = Live();
    if (!target) return false;
    // Read afresh at each step, so changes made elsewhere to the other two axes survive; an X and
    // a Y tween can run together.
    Vector3 position = target->position();
    // From 10 to 20 at p = 0.75 this gives 17.5, or 18 when snapping.
    Component(position, axis_) = Snap(start_ + (end_ - start_) * p);
    target->set_position(position);
    return true;
  }

  Axis axis_;
  float start_ = 0.0f;
  float end_;
};

// A bad target throws at creation, whereas one lost later just ends the tween.
void RequireTarget(const std::shared_ptr<Transform>& target) {
  if (!target || target->IsDestroyed()) throw std::invalid_argument("a position tween needs a live transform");
}

}  // namespace

std::shared_ptr<Tween> Move(const std::shared_ptr<Transform>& target, const Vector3& endValue, float duration,
                            bool snapping) {
  RequireTarget(target);
  return TweenManager::Add(std::make_shared<PositionTween>(target, endValue, duration, snapping));
}

std::shared_ptr<Tween> MoveAxis(const std::shared_ptr<Transform>& target, Axis axis, float endValue, float duration,
                                bool snapping) {
  RequireTarget(target);
  return TweenManager::Add(std::make_shared<AxisTween>(target, axis, endValue, duration, snapping));
}

}  // namespace tween
