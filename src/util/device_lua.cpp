// GF.Utils.DeviceUtils and GF.Utils.GraphicUtils for the scripts (all static).
//
//   GF.Utils.DeviceUtils.GetDeviceAdId(function(id) Analytics.SetAdId(id) end)

#include <functional>
#include <string>

#include "gflua/gflua.h"
#include "util/device_utils.h"
#include "util/graphic_utils.h"
#include "util/util_lua.h"

namespace GF::Utils {

// Makes DeviceUtils and GraphicUtils callable from scripts. GetLocalIP has two overloads, so its
// plain address would be ambiguous; the lambda picks the one that takes only the family and keeps
// the list-taking form out of the scripts' reach. Its result has two kinds of "no address", which
// a script has to test separately: GetLocalIP(0) outside the editor gives "", while in the editor
// GetLocalIP(1) gives nil when the system has no IPv6. GetDeviceAdId returns at once with nothing;
// the identifier arrives only through the callback, so code that needs it belongs there.
void BindDevice(gflua::Env& env) {
  // Several of these answers look alike but differ. In the Linux editor IsEditor is false,
  // IsEditorMode is true, GetPlatformStr is "" and GetDeviceOS is "LinuxEditor". An iPhone is
  // recognised by "IPHONE" from GetPlatformStr or "IOS" from GetDeviceOS, not by IsIos. For a
  // French system GetLocalCode gives "fra" but GetLocalSimplificationCode gives "en".
  // GetDeviceMemory is text, so a script must convert it before comparing it with a number, unlike
  // the processor frequency and count.
  env.Class<DeviceUtils>("GF.Utils.DeviceUtils")
      .Static("GetLocalLanguage", &DeviceUtils::GetLocalLanguage,
          "-> string  the system language's name (\"ChineseSimplified\", \"English\", ...; --language sets it)")
      .Static("GetLocalCode", &DeviceUtils::GetLocalCode,
          "-> string  the code of the system language (\"zh\", \"fra\", \"de\", \"cht\", ...; \"en\" for an "
          "unknown one)")
      .Static("GetLocalSimplificationCode", &DeviceUtils::GetLocalSimplificationCode,
          "-> string  \"zh\" for Chinese and ChineseSimplified, \"cht\" for ChineseTraditional, \"en\" for every "
          "other language")
      .Static("GetCountry", &DeviceUtils::GetCountry,
          "-> string  the device's two-letter country code (the device profile's \"country\")")
      .Static("GetUdid", &DeviceUtils::GetUdid,
          "-> string  the engine's unique device identifier (SystemInfo.deviceUniqueIdentifier)")
      .Static("GetDeviceId", &DeviceUtils::GetDeviceId, "-> string  the same identifier as GetUdid")
      .Static("IsEditor", &DeviceUtils::IsEditor,
          "-> boolean  true in the Windows and macOS editors only (false in the Linux editor; see IsEditorMode)")
      .Static("IsAndroid", &DeviceUtils::IsAndroid, "-> boolean  true on the Android player")
      .Static("IsWin", &DeviceUtils::IsWin, "-> boolean  true in the Windows editor and player")
      .Static("IsIos", &DeviceUtils::IsIos,
          "-> boolean  true in the macOS editor and player (false on an iPhone, as the engine answers)")
      .Static("IsEditorMode", &DeviceUtils::IsEditorMode,
          "-> boolean  the engine's in-editor flag: true in every editor identity, with or without bundles")
      .Static("GetPlatformStr", &DeviceUtils::GetPlatformStr,
          "-> string  \"WINDOWS\" on the Windows player, \"SCENIXEDITOR\" in the Windows editor, \"IPHONE\", "
          "\"ANDROID\"; \"\" elsewhere")
      .Static("GetDevice", &DeviceUtils::GetDevice, "-> string  the device model on the iPhone player; \"\" elsewhere")
      .Static("GetDeviceOS", &DeviceUtils::GetDeviceOS,
          "-> string  \"IOS\" on the iPhone player, \"Android\" on Android, else the platform's name "
          "(\"LinuxEditor\", \"WindowsPlayer\", ...)")
      .Static("GetDeviceMemory", &DeviceUtils::GetDeviceMemory,
          "-> string  the system memory in megabytes, as decimal text")
      .Static("GetSystemInfoProcessorFrequency", &DeviceUtils::GetSystemInfoProcessorFrequency,
          "-> integer  the processor frequency in MHz; 0 when unknown")
      .Static("GetProcessorCount", &DeviceUtils::GetProcessorCount, "-> integer  the number of processors")
      .Static("GetGraphicsDeviceName", &DeviceUtils::GetGraphicsDeviceName,
          "-> string  the graphics device's name (from the device profile)")
      .Static("GetDeviceAdId", [](std::function<void(std::string)> cb) { DeviceUtils::GetDeviceAdId(std::move(cb)); },
          "[callback(adId)]  asks the platform for the advertising identifier; the callback receives it when "
          "the platform answers (never when it does not; nothing without a callback)")
      .Static("GetLocalIP", [](int Addfam) { return DeviceUtils::GetLocalIP(Addfam); },
          "addressFamily -> string|nil  a local address of an Ethernet or wireless interface that is up (0: IPv4, "
          "1: IPv6; other values give \"\"); \"\" outside the editor, nil for IPv6 where the system has none");
  // The ASTC check is all or nothing: a device with formats 48 to 51 but not 52 gets false,
  // although IsSupportTextrueFormat(48) is still true there. A script that needs a single block
  // size should ask for that format by number.
  env.Class<GraphicUtils>("GF.Utils.GraphicUtils")
      .Static("IsSupportTextrueFormat", &GraphicUtils::IsSupportTextrueFormat,
          "format -> boolean  whether the device samples the engine's texture format of that number (device "
          "profile)")
      .Static("IsSupportTextrueFormatASTC", &GraphicUtils::IsSupportTextrueFormatASTC,
          "-> boolean  whether the ASTC formats 4x4 to 10x10 (texture formats 48 to 52) are all supported")
      .Static("IsSupportGPUInstancing", &GraphicUtils::IsSupportGPUInstancing,
          "-> boolean  whether the device supports GPU instancing (device profile)");
}

}  // namespace GF::Utils
