#pragma once
// DeviceUtils: the scripts' questions about the device, answered from the engine's system and
// application information, the region, the network interfaces and the platform's advertising service.
// Keeps no state.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenix/system_language.h"
#include "util/network_interfaces.h"

namespace GF::Utils {

class DeviceUtils {
 public:
  DeviceUtils() = delete;

  static std::string GetLocalLanguage();
  static std::string GetLocalCode();
  static std::string GetLocalSimplificationCode();
  static std::string GetCountry();
  static std::string GetUdid();
  static std::string GetDeviceId();

  static bool IsEditor();      // the Windows or the macOS editor
  static bool IsAndroid();
  static bool IsWin();         // the Windows editor or player
  static bool IsIos();         // the macOS editor or player (not the iPhone)
  static bool IsEditorMode();  // any editor
  static std::string GetPlatformStr();
  static std::string GetDevice();
  static std::string GetDeviceOS();

  static std::string GetDeviceMemory();
  static int GetSystemInfoProcessorFrequency();
  static int GetProcessorCount();
  static std::string GetGraphicsDeviceName();

  // Nothing for a null callback; otherwise cb(identifier) when the platform answers (maybe never).
  static void GetDeviceAdId(std::function<void(std::string)> cb);
  // Addfam 0: IPv4, 1: IPv6. Interfaces are examined only in the editor (elsewhere ""); the last
  // matching address of the last matching Wi-Fi or Ethernet interface that is up wins; none when IPv6 is
  // asked for and the system has none; any other family gives "".
  static std::optional<std::string> GetLocalIP(int Addfam);
  // The same over a given list (what the live call reads from the system).
  static std::optional<std::string> GetLocalIP(int Addfam, bool inEditor, bool supportsIPv6,
                                               const std::vector<NetworkInterface>& interfaces);

  // The code of a language value (any int: values outside the table give "en").
  static std::string LocalCodeOf(int language);
};

}  // namespace GF::Utils
