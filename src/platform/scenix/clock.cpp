#include "scenix/clock.h"

namespace scenix {

double SystemClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace scenix
