#include "diagnostics/memory_profiler.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>

namespace {

struct Unit {
  int shift;          // the unit is 2^shift bytes
  std::int64_t last;  // the largest count written in this unit
  const char* name;
};

constexpr std::int64_t Below(int shift) { return (std::int64_t{1} << shift) - 1; }

constexpr std::array<Unit, 6> kUnits{{
    {10, Below(20), "KB"},
    {20, Below(30), "MB"},
    {30, Below(40), "GB"},
    {40, Below(50), "TB"},
    {50, Below(60), "PB"},
    {60, INT64_MAX, "EB"},
}};

}  // namespace

std::string MemoryProfiler::GetByteLengthString(std::int64_t byteLength) {
  if (byteLength < 1024) return fmt::format("{0} Bytes", byteLength);
  const Unit* unit = &kUnits.back();
  for (const Unit& candidate : kUnits) {
    if (byteLength <= candidate.last) {
      unit = &candidate;
      break;
    }
  }
  const float scaled = static_cast<float>(byteLength) / static_cast<float>(std::int64_t{1} << unit->shift);
  // printf follows LC_NUMERIC, which is the locale rule wanted here (fmt does not).
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", static_cast<double>(scaled));
  return fmt::format("{0} {1}", number, unit->name);
}
