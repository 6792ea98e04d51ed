#pragma once
// A transition: named, timed steps that move, scale, fade, tint, show or hide a component's children (or the
// component itself), played and stopped from scripts with a completion callback. Each step is a tween of
// the project's tween library on unscaled time (a paused game still animates its menus): it waits until
// its `time`, then runs for its `duration` with its ease; a visibility step switches at its time.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tween/ease.h"

namespace tween {
class Tween;
}

namespace paneui {

class UIComponent;

struct TransitionStep {
  enum class Property { Move, Scale, Alpha, Color, Visible };
  std::string target;  // a child's name; "" for the component itself
  Property property = Property::Alpha;
  float time = 0;  // seconds after the start
  float duration = 0;
  // Move: x, y; Scale: x, y (about the target's pivot); Alpha: the opacity; Color: r, g, b, a; Visible: 1 shown, 0 hidden (`to` only).
  std::array<float, 4> from{}, to{};
  tween::Ease ease = tween::Ease::OutQuad;
};

class Transition : public std::enable_shared_from_this<Transition> {
 public:
  std::string name;
  std::vector<TransitionStep> steps;

  // Starts from the beginning (a transition that plays is stopped first); `onComplete` runs once every
  // step has ended. Steps naming no child of `owner` are skipped.
  void Play(UIComponent& owner, std::function<void()> onComplete = nullptr);
  // Ends it now; with complete every step jumps to its end and the completion callback runs.
  void Stop(bool complete = true);
  bool playing() const { return left_ > 0; }
  // The time from the start to the end of the last step.
  float length() const;

 private:
  void StepEnded();

  std::vector<std::shared_ptr<tween::Tween>> running_;
  std::function<void()> onComplete_;
  int left_ = 0;
};

}  // namespace paneui
