#pragma once
// One tween: a value of a target driven from its value at the tween's first step to an end value over a
// duration, on the game's scaled time or on unscaled time. The start value is read at the first step
// (the frame it was made in), so a tween made while another runs starts from where that one left it.
//
// A tween ends once: it completes (the end value is applied exactly, it marks itself complete, then its
// completion callback runs), or it is killed, or its target is destroyed. Its kill callback runs at every
// end. Tweens advance in the frame's service stage (tween_manager.h).

#include <functional>
#include <memory>

#include "tween/ease.h"

namespace tween {

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // true: unscaled time (runs while the game is paused by a time scale of 0).
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Ends the tween now; with complete it first jumps to the end and completes.
  void Kill(bool complete = false);

  bool IsActive() const { return !ended_; }
  bool IsComplete() const { return complete_; }
  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }
  bool unscaledTime() const { return unscaled_; }
  virtual bool Targets(const void* target) const = 0;

  // One step of the frame (the manager calls it); false once the tween has ended.
  bool Advance(float scaledDelta, float unscaledDelta);

 protected:
  explicit Tween(float duration) : duration_(duration) {}

  // Reads the start value; false when the target is gone.
  virtual bool Begin() = 0;
  // Applies the value at eased progress p (0..1); false when the target is gone.
  virtual bool Apply(float p) = 0;

 private:
  void Complete();
  void End();

  float duration_;
  float elapsed_ = 0.0f;
  Ease ease_ = kDefaultEase;
  bool unscaled_ = false;
  bool begun_ = false;
  bool complete_ = false;
  bool ended_ = false;
  std::function<void()> on_complete_;
  std::function<void()> on_kill_;
};

}  // namespace tween
