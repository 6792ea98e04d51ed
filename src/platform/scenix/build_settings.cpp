/*
 * Looks settings up by reading the file anew on every call, so an edit shows at the next read.
 */
#include "scenix/build_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "scenix/application.h"
#include "scenix/log.h"

namespace scenix {

std::string BuildSettings::Text(std::string_view key) {
  std::filesystem::path file = std::filesystem::path(Application::gameDir()) / "ProjectSettings" / "host.json";
  std::ifstream in(file);
  if (!in) return "";
  // With exceptions off, a syntax error gives a discarded value, which fails the object test below
  // like a list or number would.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    Log::Error("{0}: not a JSON object", file.string());
    return "";
  }
  auto entry = json.find(key);
  return entry != json.end() && entry->is_string() ? entry->get<std::string>() : "";
}

std::string BuildSettings::Path(std::string_view key) {
  std::filesystem::path path = Text(key);
  // An empty setting must return here, since joining it to the game folder would give the folder
  // itself.
  if (path.empty() || path.is_absolute()) return path.string();
  return (std::filesystem::path(Application::gameDir()) / path).lexically_normal().string();
}

}  // namespace scenix
