/*
 * Assembles the emulated device in layers, each overwriting the one before: platform defaults, the
 * machine's locale, the game's profile in host.json, then the run's options. GameProfile picks the
 * profile and Read copies single entries from it, so an absent key leaves the earlier layer's
 * value standing. The order of the statements in DeviceProfileForRun is therefore the precedence.
 */
#include "app/device_settings.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace gfapp {
namespace {

using nlohmann::json;

// The platform's profile in host.json, or an empty object.
json GameProfile(const RunOptions& options) {
  std::ifstream in(std::filesystem::path(options.gameDir) / "ProjectSettings" / "host.json");
  if (!in) return json::object();
  // Without exceptions a malformed file parses to a discarded value, which is not an object, so it
  // ends as an empty profile. A "device" or platform entry of the wrong shape throws instead.
  json settings = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!settings.is_object() || !settings.contains("device")) return json::object();
  const json& devices = settings["device"];
  if (!devices.is_object()) throw std::runtime_error("host.json: \"device\" must be an object of platform profiles");
  auto it = devices.find(options.platform);
  if (it == devices.end()) return json::object();
  if (!it->is_object()) throw std::runtime_error("host.json: \"device\"." + options.platform + " must be an object");
  return *it;
}

// T comes from the destination field, which decides the JSON type accepted. A present null is not
// treated as absent: for a string field it throws.
template <class T>
void Read(const json& profile, const char* key, T& out) {
  auto it = profile.find(key);
  if (it == profile.end()) return;
  try {
    out = it->get<T>();
  } catch (const json::exception&) {
    throw std::runtime_error(std::string("host.json: device profile entry \"") + key + "\" has the wrong type");
  }
}

}  // namespace

scenix::DeviceProfile DeviceProfileForRun(const RunOptions& options, scenix::RuntimePlatform platform) {
  scenix::DeviceProfile device = scenix::DeviceProfile::ForPlatform(platform);
  const std::string locale = scenix::MachineLocale();
  if (std::string country = scenix::CountryFromLocale(locale); !country.empty()) device.country = country;

  const json profile = GameProfile(options);
  Read(profile, "graphicsDeviceName", device.graphicsDeviceName);
  Read(profile, "deviceModel", device.deviceModel);
  Read(profile, "country", device.country);
  Read(profile, "deviceUniqueIdentifier", device.deviceUniqueIdentifier);
  Read(profile, "textureFormats", device.textureFormats);
  Read(profile, "gpuInstancing", device.supportsInstancing);
  // Naming an identifier implies that the platform answers, but advertisingIdAnswers is read
  // afterwards and can still turn that off.
  if (profile.contains("advertisingId")) {
    Read(profile, "advertisingId", device.advertising.identifier);
    device.advertising.answers = true;
  }
  Read(profile, "advertisingIdAnswers", device.advertising.answers);
  Read(profile, "advertisingIdDelay", device.advertising.delaySeconds);

  device.systemLanguage = options.language.empty()
                              ? scenix::SystemLanguageFromLocale(locale)
                              : scenix::ParseSystemLanguage(options.language).value_or(scenix::SystemLanguage::Unknown);
  if (options.advertisingId) {
    device.advertising.answers = true;
    device.advertising.identifier = *options.advertisingId;
  }
  if (options.advertisingIdDelay) device.advertising.delaySeconds = *options.advertisingIdDelay;
  // Comes last so that it overrides both the profile and an identifier set above.
  if (options.advertisingIdNever) device.advertising.answers = false;
  return device;
}

}  // namespace gfapp
