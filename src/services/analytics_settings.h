#pragma once
// The analytics build settings of the game's ProjectSettings/host.json: "analyticsAppId", the project's
// identifier at the analytics service (32 lowercase hexadecimal characters), and "analyticsServerUrl",
// the https base address the events are sent to ("" keeps them on the device).

#include <optional>
#include <string>

struct AnalyticsSettings {
  std::string appId;
  std::string serverUrl;

  // The settings of the running game; nullopt, with one error line that says which setting is wrong
  // (and never the identifier itself), when they cannot be used.
  static std::optional<AnalyticsSettings> Read();
  static bool IsAppId(const std::string& text);
  static bool IsSecureAddress(const std::string& text);
};
