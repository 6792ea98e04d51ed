// GF.Utils.DeviceUtils and GF.Utils.GraphicUtils for the scripts (all static).
//
// DeviceUtils: GetLocalLanguage(), GetLocalCode(), GetLocalSimplificationCode(), GetCountry(), GetUdid(),
//   GetDeviceId(), IsEditor(), IsAndroid(), IsWin(), IsIos(), IsEditorMode(), GetPlatformStr(), GetDevice(),
//   GetDeviceOS(), GetDeviceMemory() -> string of MB, GetSystemInfoProcessorFrequency(), GetProcessorCount(),
//   GetGraphicsDeviceName(), GetDeviceAdId(function(id) end), GetLocalIP(0 | 1) -> string or nil
// GraphicUtils: IsSupportTextrueFormat(format), IsSupportTextrueFormatASTC(), IsSupportGPUInstancing()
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
      .Static("GetLocalLanguage", &DeviceUtils::GetLocalLanguage)
      .Static("GetLocalCode", &DeviceUtils::GetLocalCode)
      .Static("GetLocalSimplificationCode", &DeviceUtils::GetLocalSimplificationCode)
      .Static("GetCountry", &DeviceUtils::GetCountry)
      .Static("GetUdid", &DeviceUtils::GetUdid)
      .Static("GetDeviceId", &DeviceUtils::GetDeviceId)
      .Static("IsEditor", &DeviceUtils::IsEditor)
      .Static("IsAndroid", &DeviceUtils::IsAndroid)
      .Static("IsWin", &DeviceUtils::IsWin)
      .Static("IsIos", &DeviceUtils::IsIos)
      .Static("IsEditorMode", &DeviceUtils::IsEditorMode)
      .Static("GetPlatformStr", &DeviceUtils::GetPlatformStr)
      .Static("GetDevice", &DeviceUtils::GetDevice)
      .Static("GetDeviceOS", &DeviceUtils::GetDeviceOS)
      .Static("GetDeviceMemory", &DeviceUtils::GetDeviceMemory)
      .Static("GetSystemInfoProcessorFrequency", &DeviceUtils::GetSystemInfoProcessorFrequency)
      .Static("GetProcessorCount", &DeviceUtils::GetProcessorCount)
      .Static("GetGraphicsDeviceName", &DeviceUtils::GetGraphicsDeviceName)
      .Static("GetDeviceAdId", [](std::function<void(std::string)> cb) { DeviceUtils::GetDeviceAdId(std::move(cb)); })
      .Static("GetLocalIP", [](int Addfam) { return DeviceUtils::GetLocalIP(Addfam); });
  env.Class<GraphicUtils>("GF.Utils.GraphicUtils")
      .Static("IsSupportTextrueFormat", &GraphicUtils::IsSupportTextrueFormat)
      .Static("IsSupportTextrueFormatASTC", &GraphicUtils::IsSupportTextrueFormatASTC)
      .Static("IsSupportGPUInstancing", &GraphicUtils::IsSupportGPUInstancing);
}

}  // namespace GF::Utils
