#include "scenix/web_request_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "scenix/application.h"
#include "scenix/log.h"

namespace scenix {
namespace {

std::string ReadTrustedCaFile(const std::string& gameDir) {
  std::filesystem::path settings = std::filesystem::path(gameDir) / "ProjectSettings" / "host.json";
  std::ifstream in(settings);
  if (!in) return "";
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("{0}: not a JSON object", settings.string());
    return "";
  }
  auto entry = json.find("trustedCaFile");
  if (entry == json.end() || !entry->is_string() || entry->get<std::string>().empty()) return "";
  std::filesystem::path file = entry->get<std::string>();
  if (file.is_relative()) file = std::filesystem::path(gameDir) / file;
  if (!std::filesystem::is_regular_file(file)) Log::Error("trustedCaFile not found: {0}", file.string());
  return file.string();
}

}  // namespace

const std::string& WebRequestSettings::TrustedCaFile() {
  static std::string readFor;
  static std::string caFile;
  static bool read = false;
  const std::string& gameDir = Application::gameDir();
  if (!read || readFor != gameDir) {
    caFile = gameDir.empty() ? "" : ReadTrustedCaFile(gameDir);
    readFor = gameDir;
    read = true;
  }
  return caFile;
}

}  // namespace scenix
