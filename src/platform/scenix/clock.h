#pragma once
// The source of real time the engine's clocks are driven by; tests inject a ManualClock and step it.

#include <chrono>

namespace scenix {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since an arbitrary origin. The engine treats a step backwards as no time passing.
  virtual double Now() = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() override;

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start = 0.0) : now_(start) {}
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_;
};

}  // namespace scenix
