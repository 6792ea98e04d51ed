/*
 * Reads two string settings from a JSON file under the game folder and hands them out only when
 * both pass their checks. Read collects them through Text, which turns a missing key or a value of
 * another type into an empty string; IsAppId and IsSecureAddress then decide between a filled
 * object and nullopt. Nothing is cached, so each Read opens the file again.
 */
#include "services/analytics_settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "scenix/application.h"
#include "scenix/log.h"

namespace {

std::string Text(const nlohmann::json& settings, const char* key) {
  auto it = settings.find(key);
  return it != settings.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool AnalyticsSettings::IsAppId(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool AnalyticsSettings::IsSecureAddress(const std::string& text) {
  constexpr std::string_view kScheme = "https://";
  if (text.size() <= kScheme.size() || text.compare(0, kScheme.size(), kScheme) != 0) return false;
  const char host = text[kScheme.size()];
  return host != '/' && host != ':' && text.find_first_of(" \t\r\n") == std::string::npos;
}

std::optional<AnalyticsSettings> AnalyticsSettings::Read() {
  const auto file = std::filesystem::path(scenix::Application::gameDir()) / "ProjectSettings" / "host.json";
  std::ifstream in(file);
  // A file that cannot be opened gives a null value and malformed text a discarded one. Neither is
  // an object, so both settings stay empty and the identifier check below fails.
  const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
  AnalyticsSettings settings;
  if (json.is_object()) {
    settings.appId = Text(json, "analyticsAppId");
    settings.serverUrl = Text(json, "analyticsServerUrl");
  }
  if (!IsAppId(settings.appId)) {
    scenix::Log::Error(
        "ThinkingAnalytics: not started: the build setting \"analyticsAppId\" of {0} must be 32 lowercase "
        "hexadecimal characters ({1} characters given)",
        file.string(), settings.appId.size());
    return std::nullopt;
  }
  if (!settings.serverUrl.empty() && !IsSecureAddress(settings.serverUrl)) {
    scenix::Log::Error(
        "ThinkingAnalytics: not started: the build setting \"analyticsServerUrl\" of {0} must be an https:// "
        "address, got \"{1}\"",
        file.string(), settings.serverUrl);
    return std::nullopt;
  }
  return settings;
}
