#pragma once
// Common: time stamps, version prefixes and relative paths for the scripts.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace GF::Utils {

class Common {
 public:
  Common() = delete;

  // Whole seconds since 1970-01-01 00:00:00 UTC by the engine's wall clock, rounded to the nearest
  // second (halves to even).
  static int64_t GetTimestamp();
  // The rounding GetTimestamp applies to the current time.
  static int64_t SecondsSince1970(std::chrono::system_clock::time_point utc);
  // The text before the first "." ("1.2.3" gives "1"); the whole text when it holds none.
  static std::string GetBaseVersion(std::string_view version);
  // CoreExtend::GetRelativePath(subFullPath, baseDirPath).
  static std::string GetRelativePath(std::string_view baseDirPath, std::string_view subFullPath);
};

}  // namespace GF::Utils
