#pragma once
// Runs every live tween once per frame, in the frame's service stage (after Update), in the order they
// were made. A tween made during that run (from a callback) takes its first step in the next frame.

#include <memory>

#include "tween/tween.h"

namespace tween {

class TweenManager {
 public:
  // Takes the tween into the frame; returns it.
  static std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
  // Live tweens (not yet ended).
  static int ActiveCount();
  // Ends the tweens of a target (a transform, ...), or every tween; answers how many ended.
  static int Kill(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
};

}  // namespace tween
