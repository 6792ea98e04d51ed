#pragma once
// The source of real time the engine's clocks are driven by; tests inject a ManualClock and step it.
// It also answers the wall-clock time the host stamps things with (time stamps, cache and expiry
// stamps), so that a stepped clock moves those stamps with the time it steps.

#include <chrono>

namespace scenix {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since an arbitrary origin. The engine treats a step backwards as no time passing.
  virtual double Now() = 0;
  // The wall clock (UTC).
  virtual std::chrono::system_clock::time_point WallNow() = 0;
  // True when WallNow is the system's own wall clock, which hot paths may then read by cheaper means.
  virtual bool IsSystemWallClock() const { return false; }
};

class SystemClock final : public Clock {
 public:
  double Now() override;
  std::chrono::system_clock::time_point WallNow() override { return std::chrono::system_clock::now(); }
  bool IsSystemWallClock() const override { return true; }

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

// Its wall clock starts at the system's wall time of its creation (or the one given) and moves only
// as the clock is advanced.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start = 0.0,
                       std::chrono::system_clock::time_point wallStart = std::chrono::system_clock::now())
      : now_(start), start_(start), wallStart_(wallStart) {}
  double Now() override { return now_; }
  std::chrono::system_clock::time_point WallNow() override;
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_;
  double start_;
  std::chrono::system_clock::time_point wallStart_;
};

}  // namespace scenix
