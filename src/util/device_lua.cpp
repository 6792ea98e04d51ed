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

void BindDevice(gflua::Env& env) {
  env.Class<DeviceUtils>("GF.Utils.DeviceUtils")
      .Static("GetLocalLanguage", &DeviceUtils::GetLocalLanguage,
          "-> string  the system language's name (\"Chinese\", \"English\", ...)")
      .Static("GetLocalCode", &DeviceUtils::GetLocalCode, "-> string  the language code of the system language")
      .Static("GetLocalSimplificationCode", &DeviceUtils::GetLocalSimplificationCode,
          "-> string  the simplified language code (\"zh\", \"en\", ...)")
      .Static("GetCountry", &DeviceUtils::GetCountry, "-> string  the device's country code")
      .Static("GetUdid", &DeviceUtils::GetUdid, "-> string  a stable identifier of this install")
      .Static("GetDeviceId", &DeviceUtils::GetDeviceId, "-> string  the device identifier")
      .Static("IsEditor", &DeviceUtils::IsEditor, "-> boolean  true inside the editor")
      .Static("IsAndroid", &DeviceUtils::IsAndroid, "-> boolean  true on Android")
      .Static("IsWin", &DeviceUtils::IsWin, "-> boolean  true on Windows")
      .Static("IsIos", &DeviceUtils::IsIos, "-> boolean  true on iOS")
      .Static("IsEditorMode", &DeviceUtils::IsEditorMode,
          "-> boolean  the engine's in-editor flag: true in every editor identity, with or without bundles")
      .Static("GetPlatformStr", &DeviceUtils::GetPlatformStr, "-> string  the platform name used in bundle paths")
      .Static("GetDevice", &DeviceUtils::GetDevice, "-> string  the device model")
      .Static("GetDeviceOS", &DeviceUtils::GetDeviceOS, "-> string  the operating system and its version")
      .Static("GetDeviceMemory", &DeviceUtils::GetDeviceMemory, "-> string  the device memory in megabytes, as text")
      .Static("GetSystemInfoProcessorFrequency", &DeviceUtils::GetSystemInfoProcessorFrequency,
          "-> integer  the processor frequency in MHz")
      .Static("GetProcessorCount", &DeviceUtils::GetProcessorCount, "-> integer  the number of processor cores")
      .Static("GetGraphicsDeviceName", &DeviceUtils::GetGraphicsDeviceName, "-> string  the graphics device's name")
      .Static("GetDeviceAdId", [](std::function<void(std::string)> cb) { DeviceUtils::GetDeviceAdId(std::move(cb)); },
          "[callback(adId)]  asks for the advertising identifier; the callback receives it")
      .Static("GetLocalIP", [](int Addfam) { return DeviceUtils::GetLocalIP(Addfam); },
          "addressFamily -> string|nil  a local address of an Ethernet or wireless interface that is up (0: IPv4, "
          "1: IPv6; other values give \"\"); \"\" outside the editor, nil for IPv6 where the system has none");
  env.Class<GraphicUtils>("GF.Utils.GraphicUtils")
      .Static("IsSupportTextrueFormat", &GraphicUtils::IsSupportTextrueFormat,
          "format -> boolean  whether the GPU supports a texture format")
      .Static("IsSupportTextrueFormatASTC", &GraphicUtils::IsSupportTextrueFormatASTC,
          "-> boolean  whether the GPU supports ASTC textures")
      .Static("IsSupportGPUInstancing", &GraphicUtils::IsSupportGPUInstancing,
          "-> boolean  whether the GPU supports instanced drawing");
}

}  // namespace GF::Utils
