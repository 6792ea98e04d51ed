/*
 * Caches the CA file path for the current game folder, reads it again when the folder changes, and
 * yields an empty path while no folder is set.
 */
#include "scenix/web_request_settings.h"

#include <filesystem>
#include <system_error>

#include "scenix/application.h"
#include "scenix/build_settings.h"
#include "scenix/log.h"

namespace scenix {
namespace {

std::string ReadTrustedCaFile() {
  std::string file = BuildSettings::Path("trustedCaFile");
  std::error_code error;
  // A missing file is logged once per read, and its path is still returned.
  if (!file.empty() && !std::filesystem::is_regular_file(file, error)) Log::Error("trustedCaFile not found: {0}", file);
  return file;
}

}  // namespace

const std::string& WebRequestSettings::TrustedCaFile() {
  static std::string readFor;
  static std::string caFile;
  static bool read = false;
  const std::string& gameDir = Application::gameDir();
  if (!read || readFor != gameDir) {
    caFile = gameDir.empty() ? "" : ReadTrustedCaFile();
    readFor = gameDir;
    read = true;
  }
  return caFile;
}

}  // namespace scenix
