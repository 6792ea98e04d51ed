/*
 * Picks the tweeny curve for an Ease and runs it from 0 to 1 on clamped progress.
 */
#include "tween/ease.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace tween {
namespace {

// A template because tweeny gives each curve its own type. With quadraticOut, t = 0.5 yields 0.75.
template <class Curve>
float Run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Progress past the end, such as 1.2, counts as 1.
  t = std::clamp(t, 0.0f, 1.0f);
  using tweeny::easing;
  switch (ease) {
    case Ease::Linear: return Run(easing::linear, t);
    case Ease::InQuad: return Run(easing::quadraticIn, t);
    case Ease::OutQuad: return Run(easing::quadraticOut, t);
    case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
    case Ease::InCubic: return Run(easing::cubicIn, t);
    case Ease::OutCubic: return Run(easing::cubicOut, t);
    case Ease::InOutCubic: return Run(easing::cubicInOut, t);
    case Ease::InSine: return Run(easing::sinusoidalIn, t);
    case Ease::OutSine: return Run(easing::sinusoidalOut, t);
    case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
  }
  // Reached only by a value outside the enumerators, which is then treated as linear.
  return t;
}

}  // namespace tween
