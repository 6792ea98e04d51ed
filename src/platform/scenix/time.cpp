#include "scenix/time.h"

#include <algorithm>
#include <cmath>

#include "scenix/log.h"

namespace scenix {
namespace detail {

namespace {
// Sums of equal steps drift by a few ulps; a physics step that is due up to this much early still runs.
constexpr double kStepTolerance = 1e-7;
}  // namespace

FrameTime& FrameTime::Current() {
  static FrameTime state;
  return state;
}

void FrameTime::Restart(double now) {
  *this = FrameTime{};
  origin = now;
  last_reading = now;
}

void FrameTime::Rebase(double now) {
  origin = now - realtime;
  last_reading = now;
}

void FrameTime::BeginFrame(double now) {
  in_frame = true;
  const double step = std::max(0.0, now - last_reading);
  last_reading = std::max(last_reading, now);
  realtime = last_reading - origin;
  unscaled_delta = step;
  unscaled_time += step;
  delta = std::min(step, maximum_delta) * time_scale;
  time += delta;
}

bool FrameTime::BeginFixedStep() {
  if (fixed_time + fixed_delta > time + kStepTolerance) return false;
  fixed_time += fixed_delta;
  in_fixed_step = true;
  return true;
}

}  // namespace detail

namespace {
detail::FrameTime& T() { return detail::FrameTime::Current(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return T().in_fixed_step ? T().fixed_time : T().time; }
float Time::deltaTime() { return static_cast<float>(T().in_fixed_step ? T().fixed_delta : T().delta); }
float Time::unscaledTime() { return static_cast<float>(T().unscaled_time); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaled_delta); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixed_delta); }
float Time::fixedTime() { return static_cast<float>(T().fixed_time); }
float Time::timeScale() { return static_cast<float>(T().time_scale); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximum_delta); }
int Time::frameCount() { return T().frame_count; }
bool Time::inFixedTimeStep() { return T().in_fixed_step; }

void Time::set_fixedDeltaTime(float seconds) {
  if (!(seconds >= 0.0001f)) {
    Log::Error("Time.fixedDeltaTime must be at least 0.0001, got {0}", seconds);
    return;
  }
  T().fixed_delta = seconds;
}

void Time::set_timeScale(float scale) {
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Log::Error("Time.timeScale is out of range. Needs to be between 0 and 100, got {0}", scale);
    return;
  }
  T().time_scale = scale;
}

void Time::set_maximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Log::Error("Time.maximumDeltaTime must be positive, got {0}", seconds);
    return;
  }
  T().maximum_delta = seconds;
}

}  // namespace scenix
