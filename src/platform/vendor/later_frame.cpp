/*
 * Counts down in a frame service that removes itself before running the action; with frames = 2,
 * two runs pass and the third acts.
 */
#include "vendor/later_frame.h"

#include <memory>

#include "scenix/engine.h"

namespace vendor::detail {

void CallAfterFrames(int frames, std::function<void()> action) {
  auto id = std::make_shared<int>(0);
  auto left = std::make_shared<int>(frames);
  *id = scenix::Engine::Get().AddFrameService([id, left, action = std::move(action)] {
    if ((*left)-- > 0) return;
    scenix::Engine::Get().RemoveFrameHook(*id);
    action();
  });
}

}  // namespace vendor::detail
