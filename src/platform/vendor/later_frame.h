#pragma once
// The vendors' libraries answer on the main thread some frames after a call, as their native sides do.

#include <functional>

namespace vendor::detail {

// Runs `action` in the Services stage of the frame `frames` frames from now (0: this frame's, or the
// next one's when called between frames).
void CallAfterFrames(int frames, std::function<void()> action);

}  // namespace vendor::detail
