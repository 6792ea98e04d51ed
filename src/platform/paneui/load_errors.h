#pragma once
// Errors in loading UI packages and building their items (a child naming a missing item, a resource
// that cannot be loaded). They are logged and the rest of the UI is built, but a run counts them as
// errors: --strict fails on them and the run's last line reports them.

#include <cstdint>
#include <utility>

#include "scenix/log.h"

namespace paneui {

class LoadErrors {
 public:
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    scenix::Log::Error(format, std::forward<Args>(args)...);
    ++counter();
  }
  static std::int64_t Count() { return counter(); }
  static void Reset() { counter() = 0; }

 private:
  static std::int64_t& counter() {
    static std::int64_t errors = 0;
    return errors;
  }
};

}  // namespace paneui
