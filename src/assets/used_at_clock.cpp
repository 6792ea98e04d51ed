/*
 * Stamps the current time in whole seconds, from the coarse system clock where the platform has
 * one and its reading settles the rounding, and otherwise from Common::GetTimestamp.
 */
#include "assets/used_at_clock.h"

#include <ctime>

#include "files/common.h"
#include "scenix/engine.h"

namespace GF::Resource::Bundle {

std::int64_t UsedAtFromCoarse(std::int64_t seconds, long nanoseconds, std::int64_t (*precise)()) {
  constexpr long kHalfSecond = 500'000'000;
  constexpr long kTickMargin = 20'000'000;  // twice the longest tick
  // At 490,000,000 ns the precise clock is asked; 300,000,000 keeps the second and 700,000,000
  // adds one.
  if (nanoseconds >= kHalfSecond - kTickMargin && nanoseconds <= kHalfSecond) return precise();
  return seconds + (nanoseconds > kHalfSecond ? 1 : 0);
}

std::int64_t UsedAtNow() {
  // The coarse read below knows only system time, so an engine clock running on other time must
  // bypass it.
  if (!scenix::Engine::Get().clock().IsSystemWallClock()) return Utils::Common::GetTimestamp();
#ifdef CLOCK_REALTIME_COARSE
  // A fraction of the cost of a precise read.
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0) {
    return UsedAtFromCoarse(now.tv_sec, now.tv_nsec, &Utils::Common::GetTimestamp);
  }
#endif
  return Utils::Common::GetTimestamp();
}

}  // namespace GF::Resource::Bundle
