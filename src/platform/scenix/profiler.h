#pragma once
// The engine's memory statistics, read from the running process. Each figure says where it comes from;
// a figure the host cannot know reads 0.
//
//   maxUsedMemory                      peak resident memory of the process (VmHWM of /proc/self/status)
//   usedHeapSizeLong                   resident memory of the process now (VmRSS)
//   GetMonoUsedSizeLong                the script heap in use (the Lua environment's count), 0 without one
//   GetMonoHeapSizeLong                the script heap's size; Lua keeps no reserve apart from what it
//                                      uses, so the same figure
//   GetTotalAllocatedMemoryLong        bytes the process has allocated and not freed (the C allocator's
//                                      counters, mallinfo2)
//   GetTotalReservedMemoryLong         bytes the C allocator holds from the system
//   GetTotalUnusedReservedMemoryLong   the part of those that is free
//   GetAllocatedMemoryForGraphicsDriver, GetTempAllocatorSize   0: headless, there is no graphics driver
//                                      and the host has no frame allocator
// The host has no sampling profiler: `enabled`, `enableBinaryLog` and `enableAllocationCallstacks` are
// false and `areaCount` is 0.

#include <cstdint>
#include <functional>
#include <string>

namespace scenix {

class Profiler {
 public:
  static bool supported() { return true; }
  static bool enabled() { return false; }
  static bool enableBinaryLog() { return false; }
  static const std::string& logFile();
  static bool enableAllocationCallstacks() { return false; }
  static int areaCount() { return 0; }

  static std::int64_t maxUsedMemory();
  static std::int64_t usedHeapSizeLong();
  static std::int64_t GetMonoUsedSizeLong();
  static std::int64_t GetMonoHeapSizeLong();
  static std::int64_t GetTotalAllocatedMemoryLong();
  static std::int64_t GetTotalReservedMemoryLong();
  static std::int64_t GetTotalUnusedReservedMemoryLong();
  static std::int64_t GetAllocatedMemoryForGraphicsDriver() { return 0; }
  static std::int64_t GetTempAllocatorSize() { return 0; }

  // Where the script heap's size comes from (the script host installs it); none reads 0.
  static void SetScriptHeapSource(std::function<std::int64_t()> source);
};

}  // namespace scenix
