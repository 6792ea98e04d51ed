#include "hot_update/update_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <utility>

#include "scenix/application.h"
#include "scenix/log.h"

namespace HotUpdate {
namespace {

constexpr const char* kKey = "updateServerBaseAddress";

std::string ReadBaseAddress(const std::string& gameDir) {
  std::filesystem::path file = std::filesystem::path(gameDir) / "ProjectSettings" / "host.json";
  std::ifstream in(file);
  nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (json.is_object()) {
    auto entry = json.find(kKey);
    if (entry != json.end() && entry->is_string()) return entry->get<std::string>();
  }
  scenix::Log::Error("{0}: no \"{1}\" text", file.string(), kKey);
  return "";
}

std::string& Override() {
  static std::string address;
  return address;
}

}  // namespace

void UpdateSettings::SetRunOverride(std::string baseAddress) { Override() = std::move(baseAddress); }

const std::string& UpdateSettings::RunOverride() { return Override(); }

const std::string& UpdateSettings::DefaultBaseAddress() {
  if (!Override().empty()) return Override();
  static std::string readFor;
  static std::string address;
  static bool read = false;
  const std::string& gameDir = scenix::Application::gameDir();
  if (!read || readFor != gameDir) {
    address = ReadBaseAddress(gameDir);
    readFor = gameDir;
    read = true;
  }
  return address;
}

}  // namespace HotUpdate
