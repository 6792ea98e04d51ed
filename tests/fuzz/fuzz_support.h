#pragma once
// What every fuzz target starts with: a silent log (failures are expected and logged by the thousand) and
// the input as text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "scenix/log.h"

namespace gffuzz {

inline std::string Input(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    scenix::Log::SetConsoleOutput(false);
    return true;
  }();
  (void)quiet;
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace gffuzz
