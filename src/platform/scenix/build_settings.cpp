/*
 * Looks up single values in the JSON settings file of the game folder. Each call opens and parses
 * the file again, so an edit on disk shows at the next read and nothing is shared between calls.
 */
#include "scenix/build_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "scenix/application.h"
#include "scenix/log.h"

namespace scenix {

namespace {

// The value under `key`; null when the file or the key is missing.
nlohmann::json BuildSettingValue(std::string_view key) {
  std::filesystem::path file = std::filesystem::path(Application::gameDir()) / "ProjectSettings" / "host.json";
  std::ifstream in(file);
  if (!in) return nullptr;
  // With exceptions turned off, malformed text parses to a discarded value, which the object check
  // below rejects along with arrays and bare values.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    Log::Error("{0}: not a JSON object", file.string());
    return nullptr;
  }
  auto entry = json.find(key);
  return entry != json.end() ? *entry : nlohmann::json();
}

}  // namespace

std::string BuildSettings::Text(std::string_view key) {
  nlohmann::json value = BuildSettingValue(key);
  return value.is_string() ? value.get<std::string>() : "";
}

std::optional<std::int64_t> BuildSettings::Integer(std::string_view key) {
  nlohmann::json value = BuildSettingValue(key);
  // An explicit JSON null counts as missing and is not logged. A value of 3.0 is held as a float,
  // so it is logged and refused.
  if (value.is_null()) return std::nullopt;
  if (value.is_number_integer()) return value.get<std::int64_t>();
  Log::Error("ProjectSettings/host.json: \"{0}\" must be a whole number", key);
  return std::nullopt;
}

std::string BuildSettings::Path(std::string_view key) {
  std::filesystem::path path = Text(key);
  // An absolute path is returned as written. A relative one is joined and tidied without touching
  // the disk: "data/../a.txt" under "/game" gives "/game/a.txt".
  if (path.empty() || path.is_absolute()) return path.string();
  return (std::filesystem::path(Application::gameDir()) / path).lexically_normal().string();
}

}  // namespace scenix
