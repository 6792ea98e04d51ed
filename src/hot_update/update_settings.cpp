/*
 * Supplies the update server address and public key from the game folder's JSON settings, with an
 * address override held in memory for the run. The accessors go through Current, which parses the
 * file on first use and again when the game folder differs; edits to the file under the same
 * folder are not noticed. An override is consulted first and bypasses the file altogether.
 */
#include "hot_update/update_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "hot_update/list_signature.h"
#include "scenix/application.h"
#include "scenix/log.h"

namespace HotUpdate {
namespace {

constexpr const char* kBaseAddressKey = "updateServerBaseAddress";
constexpr const char* kPublicKeyKey = "updatePublicKey";

struct Settings {
  std::string file;
  std::optional<std::string> baseAddress;
  std::string publicKey;
  bool missingReported = false;
};

Settings ReadSettings(const std::string& gameDir) {
  std::filesystem::path file = std::filesystem::path(gameDir) / "ProjectSettings" / "host.json";
  std::ifstream in(file);
  // With exceptions off, malformed JSON gives a discarded value, which is not an object. A missing
  // file, broken JSON, an absent key and a non-text value therefore all end as "no setting".
  nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  const auto text = [&json](const char* key) -> std::optional<std::string> {
    if (!json.is_object()) return std::nullopt;
    auto entry = json.find(key);
    if (entry == json.end() || !entry->is_string()) return std::nullopt;
    return entry->get<std::string>();
  };
  Settings settings;
  settings.file = file.string();
  settings.baseAddress = text(kBaseAddressKey);
  settings.publicKey = text(kPublicKeyKey).value_or("");
  return settings;
}

// The settings of the current game folder, read once per folder.
Settings& Current() {
  static std::string readFor;
  static Settings settings;
  static bool read = false;
  const std::string& gameDir = scenix::Application::gameDir();
  // The flag is needed besides the comparison: an empty game folder would equal the initial
  // readFor and never be read.
  if (!read || readFor != gameDir) {
    // Replaces the whole struct, so missingReported starts over and a missing address is logged
    // once per read. References handed out earlier now see the new folder's values.
    settings = ReadSettings(gameDir);
    readFor = gameDir;
    read = true;
  }
  return settings;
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
  static const std::string kNone;
  Settings& settings = Current();
  // A setting that is present but "" is returned as it is, without the error; only an absent or
  // non-text one is reported.
  if (settings.baseAddress) return *settings.baseAddress;
  if (!settings.missingReported) scenix::Log::Error("{0}: no \"{1}\" text", settings.file, kBaseAddressKey);
  settings.missingReported = true;
  return kNone;
}

const std::string& UpdateSettings::PublicKey() { return Current().publicKey; }

std::string UpdateSettings::PublicKeyProblem() {
  const Settings& settings = Current();
  // An absent key is no problem, as signing is optional.
  if (settings.publicKey.empty() || ListSignature::FromHex(settings.publicKey, ListSignature::PublicKeySize))
    return "";
  return fmt::format("{0}: the build setting \"{1}\" is not an Ed25519 public key (64 hexadecimal digits, from "
                     "gfhost keygen)",
                     settings.file, kPublicKeyKey);
}

}  // namespace HotUpdate
