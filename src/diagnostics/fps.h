#pragma once
// GF.Utils.FPS: the frame rate on the game clock. Every frame that advances game time adds its rate
// (time scale / frame time, the real-time rate) to the interval; every 0.5 s of game time the interval's
// mean updates a smoothed average and, when it is within half of that average, the minimum and maximum.
// Frames at time scale 0 are not counted, and the sampling waits with game time.

#include "scenix/coroutine.h"
#include "scenix/routine.h"
#include "shell/singleton_mono.h"

namespace GF::Utils {

class FPS : public SingletonMono<FPS> {
 public:
  static constexpr float kSeedAverage = 50;
  static constexpr int kSeedMinimum = 60;
  static constexpr float kIntervalSeconds = 0.5f;

  void Start() override;
  void Update() override;
  // Back to the seeded values; the interval being counted goes on.
  void Clear();

  float accum = 0;
  int frames = 0;
  std::shared_ptr<scenix::WaitForSeconds> wait = std::make_shared<scenix::WaitForSeconds>(kIntervalSeconds);
  int maximum = 0;
  int minimum = kSeedMinimum;
  float avg = kSeedAverage;

 private:
  scenix::Routine Sampling();
  void TakeSample();
};

}  // namespace GF::Utils
