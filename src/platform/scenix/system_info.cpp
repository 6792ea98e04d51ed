#include "scenix/system_info.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "scenix/engine.h"
#include "scenix/time.h"

namespace scenix {
namespace {

// Texture formats every device samples: Alpha8, ARGB4444, RGB24, RGBA32, ARGB32, RGB565, RGBA4444,
// BGRA32, the half and float formats, R8.
const std::set<int> kUncompressed = {1, 2, 3, 4, 5, 7, 13, 14, 15, 16, 17, 18, 19, 20, 63};
// ETC_RGB4, EAC and ETC2, ASTC 4x4 to 12x12.
const std::set<int> kMobile = {34, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
// PVRTC 2 and 4 bits per pixel.
const std::set<int> kPvrtc = {30, 31, 32, 33};
// DXT1, DXT5, BC4, BC5, BC6H, BC7.
const std::set<int> kDesktop = {10, 12, 24, 25, 26, 27};

DeviceProfile& CurrentProfile() {
  static DeviceProfile profile = DeviceProfile::ForPlatform(Application::platform());
  return profile;
}

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// FNV-1a with two seeds: 32 hex digits that stand for the machine without revealing its id.
std::string Fingerprint(const std::string& text) {
  auto fnv = [&](std::uint64_t hash) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
  };
  return fmt::format("{:016x}{:016x}", fnv(0xcbf29ce484222325ULL), fnv(0x84222325cbf29ce4ULL));
}

}  // namespace

DeviceProfile DeviceProfile::ForPlatform(RuntimePlatform platform) {
  DeviceProfile profile;
  profile.graphicsDeviceName = "gfhost headless renderer";
  profile.textureFormats = kUncompressed;
  const bool mobile = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  profile.textureFormats.insert(mobile ? kMobile.begin() : kDesktop.begin(), mobile ? kMobile.end() : kDesktop.end());
  if (platform == RuntimePlatform::IPhonePlayer) {
    profile.textureFormats.insert(kPvrtc.begin(), kPvrtc.end());
    profile.deviceModel = "iPhone12,1";
  } else if (platform == RuntimePlatform::Android) {
    profile.deviceModel = "gfhost Android device";
  } else {
    profile.deviceModel = ReadFirstLine("/sys/class/dmi/id/product_name");
  }
  if (mobile) {
    profile.advertising.answers = true;
    profile.advertising.identifier = "00000000-0000-0000-0000-000000000000";
  }
  return profile;
}

void SystemInfo::Configure(DeviceProfile profile) { CurrentProfile() = std::move(profile); }
const DeviceProfile& SystemInfo::Profile() { return CurrentProfile(); }

int SystemInfo::systemMemorySize() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) >> 20);
}

int SystemInfo::processorCount() {
  const unsigned count = std::thread::hardware_concurrency();
  return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::processorFrequency() {
  // The highest rated frequency when the kernel exposes it (kHz), else the first "cpu MHz" line.
  const std::string max = ReadFirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (!max.empty()) {
    try {
      return static_cast<int>(std::stol(max) / 1000);
    } catch (const std::exception&) {
    }
  }
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (!line.starts_with("cpu MHz")) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) break;
    try {
      return static_cast<int>(std::stod(line.substr(colon + 1)));
    } catch (const std::exception&) {
      break;
    }
  }
  return 0;
}

std::string SystemInfo::deviceUniqueIdentifier() {
  if (!Profile().deviceUniqueIdentifier.empty()) return Profile().deviceUniqueIdentifier;
  std::string machine = ReadFirstLine("/etc/machine-id");
  if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
  if (machine.empty()) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    machine = host;
  }
  return Fingerprint("gfhost device " + machine);
}

bool SystemInfo::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
  if (!callback) return false;
  const AdvertisingAnswer answer = Profile().advertising;
  if (!answer.answers) return true;
  const double due = Time::realtimeSinceStartupAsDouble() + answer.delaySeconds;
  // One services hook per request; it removes itself once it has answered.
  auto hookId = std::make_shared<int>(0);
  *hookId = Engine::Get().AddFrameService([callback = std::move(callback), answer, due, hookId] {
    if (Time::realtimeSinceStartupAsDouble() < due) return;
    Engine::Get().RemoveFrameHook(*hookId);
    callback(answer.identifier, answer.trackingEnabled, answer.error);
  });
  return true;
}

}  // namespace scenix
