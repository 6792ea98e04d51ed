#pragma once
// Steps engine frames while a test waits for the network: the manual clock advances by `dt` per frame and
// the wait ends when the predicate holds, or fails after `seconds` of real time.

#include <chrono>
#include <functional>
#include <thread>

#include "scenix/clock.h"
#include "scenix/engine.h"

inline bool StepFramesUntil(scenix::ManualClock& clock, const std::function<bool()>& done, double seconds = 20,
                            double dt = 0.02) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    clock.Advance(dt);
    scenix::Engine::Get().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
