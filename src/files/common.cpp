#include "files/common.h"

#include "files/core_extend.h"
#include "scenix/engine.h"

namespace GF::Utils {

// The engine's clock: a stepped run moves its time stamps with the time it steps.
int64_t Common::GetTimestamp() { return SecondsSince1970(scenix::Engine::Get().clock().WallNow()); }

int64_t Common::SecondsSince1970(std::chrono::system_clock::time_point utc) {
  using std::chrono::nanoseconds;
  // Integer nanoseconds round exactly, where a floating-point second count would blur the halves.
  const int64_t total = std::chrono::duration_cast<nanoseconds>(utc.time_since_epoch()).count();
  constexpr int64_t kSecond = 1'000'000'000;
  int64_t seconds = total / kSecond, rest = total % kSecond;
  if (rest < 0) {  // floor division for instants before 1970
    seconds -= 1;
    rest += kSecond;
  }
  if (rest > kSecond / 2 || (rest == kSecond / 2 && seconds % 2 != 0)) seconds += 1;
  return seconds;
}

std::string Common::GetBaseVersion(std::string_view version) {
  return std::string(version.substr(0, version.find('.')));
}

std::string Common::GetRelativePath(std::string_view baseDirPath, std::string_view subFullPath) {
  return CoreExtend::GetRelativePath(subFullPath, baseDirPath);
}

}  // namespace GF::Utils
