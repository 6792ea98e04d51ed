/*
 * Plays a transition by giving each step its own tween and counting them down as they end. Play
 * creates the tweens and hands them to TweenManager, StepTween::Apply writes the interpolated
 * values to the target, and each tween's kill callback leads to StepEnded, which completes the
 * transition at the last one.
 */
#include "paneui/transition.h"

#include <algorithm>
#include <utility>

#include "paneui/component.h"
#include "tween/tween.h"
#include "tween/tween_manager.h"

namespace paneui {
namespace {

// One step: the tween runs from the transition's start, so that a later step waits its turn.
class StepTween final : public tween::Tween {
 public:
  // The tween spans the wait plus the step, with a tiny minimum so that its length is not zero.
  // The base reads `step` before the member moves from it.
  StepTween(std::shared_ptr<UIObject> target, TransitionStep step)
      : tween::Tween(std::max(step.time + step.duration, 0.0001f)), target_(std::move(target)), step_(std::move(step)) {
    // Linear, so that p times the duration is elapsed time; the step's own ease is applied in
    // Apply.
    SetEase(tween::Ease::Linear);
    SetUpdate(true);
  }
  bool Targets(const void* target) const override { return target == target_.lock().get(); }

 protected:
  bool Begin() override { return !target_.expired(); }
  bool Apply(float p) override {
    auto target = target_.lock();
    if (!target || target->isDisposed()) return false;
    const float elapsed = p * Duration();
    if (elapsed < step_.time) return true;
    // For time 0.5 and duration 0.25, an elapsed 0.625 gives t = 0.5.
    float t = step_.duration > 0 ? std::min(1.0f, (elapsed - step_.time) / step_.duration) : 1.0f;
    t = tween::Evaluate(step_.ease, t);
    const auto at = [&](int i) { return step_.from[i] + (step_.to[i] - step_.from[i]) * t; };
    switch (step_.property) {
      case TransitionStep::Property::Move:
        target->SetPosition(at(0), at(1));
        break;
      case TransitionStep::Property::Scale:
        target->SetScale(at(0), at(1));
        break;
      case TransitionStep::Property::Alpha:
        target->alpha = at(0);
        break;
      case TransitionStep::Property::Color:
        target->color = {at(0), at(1), at(2), at(3)};
        break;
      case TransitionStep::Property::Visible:
        target->SetVisible(step_.to[0] > 0);
        break;
    }
    return true;
  }

 private:
  std::weak_ptr<UIObject> target_;
  TransitionStep step_;
};

}  // namespace

float Transition::length() const {
  float end = 0;
  for (const auto& step : steps) end = std::max(end, step.time + step.duration);
  return end;
}

void Transition::Play(UIComponent& owner, std::function<void()> onComplete) {
  Stop(false);
  onComplete_ = std::move(onComplete);
  std::vector<std::shared_ptr<tween::Tween>> made;
  for (const auto& step : steps) {
    std::shared_ptr<UIObject> target = step.target.empty() ? owner.shared_from_this() : owner.GetChild(step.target);
    if (target) made.push_back(std::make_shared<StepTween>(std::move(target), step));
  }
  // Set to the full count before the first tween is added, so an early end cannot complete the
  // transition.
  left_ = static_cast<int>(made.size());
  for (auto& tween : made) {
    // The weak reference needs a shared_ptr to own this transition; without one StepEnded would
    // never be reached.
    tween->OnKill([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->StepEnded();
    });
    running_.push_back(tween::TweenManager::Add(tween));
  }
  if (left_ == 0) StepEnded();
}

void Transition::Stop(bool complete) {
  if (!complete) onComplete_ = nullptr;
  // Walks a detached list, because StepEnded clears running_.
  for (const auto& tween : std::exchange(running_, {})) tween->Kill(complete);
}

void Transition::StepEnded() {
  if (left_ > 0) --left_;
  if (left_ > 0) return;
  running_.clear();
  // Emptied before the call, so the callback may start Play again with a new one.
  if (auto done = std::exchange(onComplete_, nullptr)) done();
}

}  // namespace paneui
