#pragma once
// System and device information: what the machine answers (memory, processors, frequency) and what the
// emulated device answers (language, region, model, graphics, texture formats, identifiers), plus the
// platform's asynchronous advertising-identifier request.
//
// The device part is a profile: each platform identity has a default (ForPlatform), which a run
// replaces with its settings (Configure). Main thread only.

#include <functional>
#include <set>
#include <string>

#include "scenix/application.h"
#include "scenix/system_language.h"

namespace scenix {

// How the platform answers an advertising-identifier request.
struct AdvertisingAnswer {
  bool answers = false;  // false: the request is taken, and no answer ever comes
  std::string identifier;
  bool trackingEnabled = false;
  std::string error;
  double delaySeconds = 0;  // of real time after the request; the answer never comes within the call
};

struct DeviceProfile {
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string country = "US";      // two-letter region code
  std::string deviceModel;
  std::string graphicsDeviceName;
  std::string deviceUniqueIdentifier;  // "" = derived from the machine
  std::set<int> textureFormats;        // the engine's texture-format numbers the device can sample
  bool supportsInstancing = true;
  AdvertisingAnswer advertising;

  // The default device of an identity: mobile texture formats (ETC2, ASTC, and PVRTC on iOS) on Android
  // and iOS, desktop ones (DXT/BC, no ASTC) elsewhere; the advertising service answers (a zero
  // identifier, tracking off) on Android and iOS only.
  static DeviceProfile ForPlatform(RuntimePlatform platform);
};

using AdvertisingIdentifierCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg)>;

class SystemInfo {
 public:
  static void Configure(DeviceProfile profile);
  static const DeviceProfile& Profile();

  // From the machine.
  static int systemMemorySize();    // megabytes
  static int processorCount();
  static int processorFrequency();  // MHz; 0 when the machine does not say

  // From the device profile.
  static SystemLanguage systemLanguage() { return Profile().systemLanguage; }
  static const std::string& deviceModel() { return Profile().deviceModel; }
  static const std::string& graphicsDeviceName() { return Profile().graphicsDeviceName; }
  static bool SupportsTextureFormat(int format) { return Profile().textureFormats.contains(format); }
  static bool supportsInstancing() { return Profile().supportsInstancing; }
  // The profile's identifier, or a stable one derived from the machine id (never the raw id itself).
  static std::string deviceUniqueIdentifier();

  // Asks the platform; the callback runs on a later frame, in the services stage, once the profile's
  // delay has passed, or never when the platform does not answer. Returns false for a null callback.
  static bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);
};

}  // namespace scenix
