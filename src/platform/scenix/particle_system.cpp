/*
 * Runs an effect as a state machine over three flags and two clocks: time_ follows the emission
 * cycle and dying_ the time since emission ended. Update feeds scaled frame time to Advance, which
 * wraps the cycle, ends emission or stops the system; Simulate drives the same step by hand.
 */
#include "scenix/particle_system.h"

#include <cmath>

#include "scenix/game_object.h"
#include "scenix/time.h"

namespace scenix {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
  if (!withChildren || !attached()) {
    action(*this);
    return;
  }
  for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || paused_) return true;
  if (!withChildren || !attached()) return false;
  for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    if (system->playing_ || system->paused_) return true;
  }
  return false;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // Only a stopped system rewinds; a paused or dying one keeps its time.
    if (s.isStopped()) s.time_ = 0.0f;
    s.dying_ = 0.0f;
    s.playing_ = true;
    s.paused_ = false;
    s.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& s) {
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear || !(s.playing_ || s.paused_)) {
      s.BecomeStopped();
    } else if (s.emitting_) {
      s.emitting_ = false;
      s.dying_ = 0.0f;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    if (!s.playing_) return;
    s.playing_ = false;
    s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // A system that still emits is left unchanged.
    if (!s.emitting_) s.BecomeStopped();
  });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool /*fixedTimeStep*/) {
  // fixedTimeStep only changes how the drawer would subdivide t; the clock lands at the same time.
  ForEach(withChildren, [t, restart](ParticleSystem& s) {
    if (restart || s.isStopped()) {
      s.time_ = 0.0f;
      s.dying_ = 0.0f;
      s.emitting_ = true;
    }
    // Advance may clear this flag through BecomeStopped; the test after it then leaves a finished
    // system stopped instead of paused.
    s.playing_ = true;
    s.Advance(t);
    if (s.playing_) {
      s.playing_ = false;
      s.paused_ = true;
    }
  });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (playing_) Advance(Time::deltaTime() * simulationSpeed);
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0.0f) return;
  if (!emitting_) {
    dying_ += seconds;
    if (dying_ >= startLifetime) BecomeStopped();
    return;
  }
  time_ += seconds;
  if (time_ < duration) return;
  if (loop) {
    // With a duration of 5, a time of 12 wraps to 2. A zero duration would make fmod return NaN.
    time_ = duration > 0.0f ? std::fmod(time_, duration) : 0.0f;
    return;
  }
  // A one-shot system's last particles live on past its duration.
  const float over = time_ - duration;
  // With duration 5, advancing 3 seconds from time 4 leaves 2 over, which go to dying_. The
  // recursion ends there because emitting_ is now false.
  time_ = duration;
  emitting_ = false;
  dying_ = 0.0f;
  Advance(over);
}

void ParticleSystem::BecomeStopped() {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  time_ = 0.0f;
  dying_ = 0.0f;
}

}  // namespace scenix
