/*
 * Update gathers per-frame rates in accum and frames, and the coroutine begun in Start has
 * TakeSample turn them into the average and the extremes after each wait.
 */
#include "diagnostics/fps.h"

#include <cmath>

#include "scenix/time.h"

namespace GF::Utils {

void FPS::Start() {
  Clear();
  StartCoroutine(Sampling());
}

void FPS::Update() {
  const float frameTime = scenix::Time::deltaTime();
  if (frameTime <= 0) return;
  accum += scenix::Time::timeScale() / frameTime;
  ++frames;
}

void FPS::Clear() {
  avg = kSeedAverage;
  maximum = 0;
  minimum = kSeedMinimum;
}

scenix::Routine FPS::Sampling() {
  for (;;) {
    co_yield wait;
    TakeSample();
  }
}

void FPS::TakeSample() {
  // An interval without a counted frame has no mean; returning here avoids a division by zero and
  // keeps avg.
  if (frames == 0) return;
  const float f = accum / static_cast<float>(frames);
  accum = 0;
  frames = 0;
  // Intervals far from the running average (a hitch, a burst) do not set the extremes.
  if (f > avg * 0.5f && f < static_cast<float>(minimum)) minimum = static_cast<int>(std::floor(f + 0.5f));
  if (f < avg * 1.5f && f > static_cast<float>(maximum)) maximum = static_cast<int>(std::floor(f + 0.5f));
  // Updated last, so the tests above compare f with the earlier average: 60 after the seed 50
  // gives 55.
  avg = (f + avg) * 0.5f;
}

}  // namespace GF::Utils
