/*
 * Measures real seconds on the monotonic clock, and moves the manual wall time by the seconds
 * stepped since its start.
 */
#include "scenix/clock.h"

namespace scenix {

double SystemClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

std::chrono::system_clock::time_point ManualClock::WallNow() {
  auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(now_ - start_));
  return wallStart_ + elapsed;
}

}  // namespace scenix
