#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1). The curves are tweeny's.

namespace tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

// The library's default for every tween.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace tween
