/*
 * Carries a tween from its first step to its end. Begin runs once before the first Apply, Advance
 * adds the chosen delta and applies eased progress, and ended_ makes later calls do nothing.
 * Finishing runs on_complete_ and then on_kill_; any other end runs on_kill_ alone.
 */
#include "tween/tween.h"

#include <utility>

namespace tween {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  on_complete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  on_kill_ = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (ended_) return;
  if (complete) {
    // A tween completed before its first step still needs its start values.
    if (!begun_) begun_ = Begin();
    if (begun_ && Apply(1.0f)) {
      Complete();
      return;
    }
  }
  End();
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (ended_) return false;
  auto keep = shared_from_this();  // a callback may drop the last other owner
  if (!begun_) {
    if (!Begin()) {
      End();
      return false;
    }
    begun_ = true;
  }
  elapsed_ += unscaled_ ? unscaledDelta : scaledDelta;
  // A duration of zero or less finishes on the first step and never reaches the division below.
  const bool done = duration_ <= 0.0f || elapsed_ >= duration_;
  if (!Apply(done ? 1.0f : Evaluate(ease_, elapsed_ / duration_))) {
    End();
    return false;
  }
  if (done) Complete();
  // Also false when something called during this step killed the tween.
  return !ended_;
}

void Tween::Complete() {
  complete_ = true;
  ended_ = true;
  // Marked first: a callback that kills it, or asks whether it is done, sees it finished.
  if (auto callback = std::move(on_complete_)) callback();
  if (auto callback = std::move(on_kill_)) callback();
}

void Tween::End() {
  ended_ = true;
  if (auto callback = std::move(on_kill_)) callback();
}

}  // namespace tween
