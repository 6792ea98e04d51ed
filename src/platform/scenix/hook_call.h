#pragma once
// Calls a behaviour's hook; an exception is logged with the hook and object it came from and goes no
// further, so that one failing component does not stop the frame (engine-internal).

#include <exception>
#include <type_traits>

#include "scenix/component.h"

namespace scenix::detail {

void LogHookError(const MonoBehaviour& behaviour, const char* hook, std::exception_ptr error);

template <class... Args>
inline void CallHook(MonoBehaviour& behaviour, void (MonoBehaviour::*hook)(Args...), const char* name,
                     std::type_identity_t<Args>... args) noexcept {
  try {
    (behaviour.*hook)(args...);
  } catch (...) {
    LogHookError(behaviour, name, std::current_exception());
  }
}

}  // namespace scenix::detail
