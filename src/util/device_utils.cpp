/*
 * Answers questions about language, platform, hardware and network by asking the engine anew on
 * each call, with no result cached. Language answers start from the engine's enumeration value,
 * used as a table index or in a switch, and platform answers compare the running platform with
 * fixed values. GetLocalIP comes in two parts: the live call gathers the facts, and the overload
 * chooses an address from its arguments alone, so the choice can be run on a made-up interface
 * list.
 */
#include "util/device_utils.h"

#include <string_view>

#include "scenix/application.h"
#include "scenix/system_info.h"

namespace GF::Utils {
namespace {

using scenix::RuntimePlatform;

// By system-language value, 0 to 42; the mix of two- and three-letter codes is the game's own.
constexpr std::string_view kLocalCodes[] = {
    "afr", "ara", "baq", "bel", "bul", "cat", "zh",  "cs",  "dan", "nl",  "en", "est", "fao", "fin", "fra",
    "de",  "el",  "heb", "en",  "ice", "id",  "it",  "jp",  "kor", "lav", "lit", "nor", "pl", "pt",  "rom",
    "ru",  "sec", "sk",  "slo", "spa", "swe", "th",  "tr",  "ukr", "vie", "zh",  "cht", "en"};
// A language added to the engine's enumeration stops the build here until the table has an entry
// for it. Only the length is checked, so the order of the entries must be kept by hand.
static_assert(std::size(kLocalCodes) == scenix::kSystemLanguageCount);

RuntimePlatform Platform() { return scenix::Application::platform(); }

int LanguageValue() { return static_cast<int>(scenix::SystemInfo::systemLanguage()); }

}  // namespace

// The bounds check comes before the table read, so a value the engine does not name cannot index
// past the end. For example 6 gives "zh", 41 gives "cht", and both -1 and 43 give "en".
std::string DeviceUtils::LocalCodeOf(int language) {
  if (language < 0 || language >= scenix::kSystemLanguageCount) return "en";
  return std::string(kLocalCodes[language]);
}

std::string DeviceUtils::GetLocalLanguage() {
  const char* name = scenix::SystemLanguageName(scenix::SystemInfo::systemLanguage());
  // A value the enumeration does not name reads as its number.
  return *name ? name : std::to_string(LanguageValue());
}

std::string DeviceUtils::GetLocalCode() { return LocalCodeOf(LanguageValue()); }

// Folds the languages into three codes and does not use the table: a system language whose
// GetLocalCode is "fra" gives "en" here.
std::string DeviceUtils::GetLocalSimplificationCode() {
  switch (scenix::SystemInfo::systemLanguage()) {
    case scenix::SystemLanguage::Chinese:
    case scenix::SystemLanguage::ChineseSimplified:
      return "zh";
    case scenix::SystemLanguage::ChineseTraditional:
      return "cht";
    default:
      return "en";
  }
}

std::string DeviceUtils::GetCountry() { return scenix::SystemInfo::Profile().country; }
std::string DeviceUtils::GetUdid() { return scenix::SystemInfo::deviceUniqueIdentifier(); }
std::string DeviceUtils::GetDeviceId() { return GetUdid(); }

bool DeviceUtils::IsEditor() {
  return Platform() == RuntimePlatform::WindowsEditor || Platform() == RuntimePlatform::OSXEditor;
}
bool DeviceUtils::IsAndroid() { return Platform() == RuntimePlatform::Android; }
bool DeviceUtils::IsWin() {
  return Platform() == RuntimePlatform::WindowsEditor || Platform() == RuntimePlatform::WindowsPlayer;
}
bool DeviceUtils::IsIos() { return Platform() == RuntimePlatform::OSXEditor || Platform() == RuntimePlatform::OSXPlayer; }
bool DeviceUtils::IsEditorMode() { return scenix::Application::isEditor(); }

// Platforms without a case, the macOS editor among them, give an empty string, which callers have
// to expect when they build a path from it.
std::string DeviceUtils::GetPlatformStr() {
  switch (Platform()) {
    case RuntimePlatform::WindowsPlayer:
      return "WINDOWS";
    case RuntimePlatform::WindowsEditor:
      return "SCENIXEDITOR";
    case RuntimePlatform::IPhonePlayer:
      return "IPHONE";
    case RuntimePlatform::Android:
      return "ANDROID";
    default:
      return "";
  }
}

// The model is reported on the iPhone alone; other platforms give an empty string.
std::string DeviceUtils::GetDevice() {
  return Platform() == RuntimePlatform::IPhonePlayer ? scenix::SystemInfo::deviceModel() : "";
}

std::string DeviceUtils::GetDeviceOS() {
  if (Platform() == RuntimePlatform::IPhonePlayer) return "IOS";
  if (Platform() == RuntimePlatform::Android) return "Android";
  return scenix::PlatformName(Platform());
}

std::string DeviceUtils::GetDeviceMemory() { return std::to_string(scenix::SystemInfo::systemMemorySize()); }
int DeviceUtils::GetSystemInfoProcessorFrequency() { return scenix::SystemInfo::processorFrequency(); }
int DeviceUtils::GetProcessorCount() { return scenix::SystemInfo::processorCount(); }
std::string DeviceUtils::GetGraphicsDeviceName() { return scenix::SystemInfo::graphicsDeviceName(); }

void DeviceUtils::GetDeviceAdId(std::function<void(std::string)> cb) {
  if (!cb) return;
  // The tracking flag and the error text stay with the platform.
  scenix::SystemInfo::RequestAdvertisingIdentifierAsync(
      [cb = std::move(cb)](const std::string& id, bool, const std::string&) { cb(id); });
}

std::optional<std::string> DeviceUtils::GetLocalIP(int Addfam) {
  const bool inEditor = scenix::Application::isEditor();
  // The || skips the IPv6 probe, which opens a socket, unless family 1 is asked for; the overload
  // ignores the flag for other families. Outside the editor the system's interfaces are not listed
  // at all.
  return GetLocalIP(Addfam, inEditor, Addfam != 1 || OSSupportsIPv6(),
                    inEditor ? ListNetworkInterfaces() : std::vector<NetworkInterface>{});
}

std::optional<std::string> DeviceUtils::GetLocalIP(int Addfam, bool inEditor, bool supportsIPv6,
                                                   const std::vector<NetworkInterface>& interfaces) {
  // This test precedes the editor test, so family 1 on a system without IPv6 gives no value
  // everywhere, not an empty string.
  if (Addfam == 1 && !supportsIPv6) return std::nullopt;
  std::string answer;
  if (!inEditor) return answer;
  for (const NetworkInterface& nic : interfaces) {
    const bool wanted = nic.kind == InterfaceKind::Ethernet || nic.kind == InterfaceKind::Wireless;
    if (!wanted || !nic.up) continue;
    for (const UnicastAddress& address : nic.addresses) {
      const bool ipv4 = Addfam == 0 && address.family == AddressFamily::IPv4;
      const bool ipv6 = Addfam == 1 && address.family == AddressFamily::IPv6;
      // There is no early exit, so each match overwrites the one before: Ethernet with addresses A
      // and B followed by Wi-Fi with C gives C.
      if (ipv4 || ipv6) answer = address.text;
    }
  }
  return answer;
}

}  // namespace GF::Utils
