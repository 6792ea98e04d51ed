#pragma once
// A particle effect as state: playing, paused, emitting and its own clock. Particles themselves are the
// drawer's business; what the host and scripts rely on is when an effect runs, emits and dies out.
//
//   Play      starts (or resumes) emitting; a stopped system starts over from time 0
//   Stop      StopEmitting: no new particles, alive until the last ones (startLifetime) have died;
//             StopEmittingAndClear: stopped at once
//   Pause     freezes the clock; Play resumes it
//   Simulate  advances the clock by t seconds now (from 0 with restart) and leaves the system paused
// The clock runs on game time times simulationSpeed. A looping system wraps its time at duration; a
// one-shot one stops emitting at duration and is stopped startLifetime later. withChildren reaches the
// particle systems of the descendants too.

#include "scenix/component.h"

namespace scenix {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public MonoBehaviour {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float simulationSpeed = 1.0f;

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  // Playing or paused with particles that have not died yet.
  bool IsAlive(bool withChildren = true) const;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the live particles: a system that no longer emits is stopped.
  void Clear(bool withChildren = true);
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

  void OnEnable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& action);
  void Advance(float seconds);
  void BecomeStopped();

  float time_ = 0.0f;
  float dying_ = 0.0f;  // seconds since emission stopped
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
};

}  // namespace scenix
