/*
 * Answers memory queries from three sources: the kernel's process status text, the C allocator's
 * counters and an installed callback for the script heap. Only the callback is kept between calls,
 * so figures are read afresh each time.
 */
#include "scenix/profiler.h"

#include <malloc.h>

#include <fstream>
#include <string_view>

namespace scenix {
namespace {

std::function<std::int64_t()>& ScriptHeapSource() {
  static std::function<std::int64_t()> source;
  return source;
}

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when the system does not report it.
std::int64_t ProcessStatus(std::string_view name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon must follow directly, so a name does not match a longer one that starts with it.
    if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':') {
      try {
        // stoll skips the blanks and stops at the unit: 1234 kB gives 1263616.
        return std::stoll(line.substr(name.size() + 1)) * 1024;
      } catch (const std::exception&) {
        return 0;
      }
    }
  }
  return 0;
}

}  // namespace

const std::string& Profiler::logFile() {
  static const std::string none;
  return none;
}

std::int64_t Profiler::maxUsedMemory() { return ProcessStatus("VmHWM"); }
std::int64_t Profiler::usedHeapSizeLong() { return ProcessStatus("VmRSS"); }

std::int64_t Profiler::GetMonoUsedSizeLong() {
  const auto& source = ScriptHeapSource();
  return source ? source() : 0;
}
std::int64_t Profiler::GetMonoHeapSizeLong() { return GetMonoUsedSizeLong(); }

std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
  const struct mallinfo2 info = mallinfo2();
  // Blocks mapped on their own are counted in hblkhd, not in uordblks or arena, so both sums add
  // it.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t Profiler::GetTotalReservedMemoryLong() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

std::int64_t Profiler::GetTotalUnusedReservedMemoryLong() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.fordblks);
}

void Profiler::SetScriptHeapSource(std::function<std::int64_t()> source) { ScriptHeapSource() = std::move(source); }

}  // namespace scenix
