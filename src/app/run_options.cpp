#include "app/run_options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/platform_names.h"

namespace gfapp {
namespace {

std::string ReadSetting(const nlohmann::json& settings, const char* key, const std::string& fallback) {
  auto it = settings.find(key);
  return it != settings.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>()
                                                                                    : fallback;
}

}  // namespace

RunIdentity ResolveIdentity(const RunOptions& options) {
  const std::string& name = options.platform;
  bool desktop = name == "linux" || name == "windows" || name == "macos";
  bool mobile = name == "android" || name == "ios";
  if (!desktop && !mobile) throw std::invalid_argument("unknown platform '" + name + "'");

  bool useBundles = options.bundles.value_or(false);
  bool editor = options.editor || (desktop && !useBundles);
  RunIdentity identity{};
  if (editor && mobile) {
    identity.platform = scenix::RuntimePlatform::LinuxEditor;
  } else {
    scenix::ParsePlatform(name, editor, identity.platform);
  }
  identity.buildTarget = options.buildTarget.empty() ? BuildTargetOf(name) : options.buildTarget;
  identity.useBundles = editor ? useBundles : true;
  return identity;
}

std::optional<std::uint64_t> RunSeed(const RunOptions& options) {
  if (options.seed) return options.seed;
  if (options.step) return kSteppedRunSeed;
  return std::nullopt;
}

std::string DefaultDataDir(const std::string& gameDir) {
  namespace fs = std::filesystem;
  std::string company = "DefaultCompany";
  std::string product = fs::path(gameDir).lexically_normal().filename().string();
  if (product.empty()) product = fs::path(gameDir).lexically_normal().parent_path().filename().string();
  std::ifstream in(fs::path(gameDir) / "ProjectSettings" / "host.json");
  if (in) {
    auto settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (settings.is_object()) {
      company = ReadSetting(settings, "companyName", company);
      product = ReadSetting(settings, "productName", product);
    }
  }
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = fs::temp_directory_path();
  }
  return (base / "gfhost" / company / product).string();
}

const std::vector<std::string>& FacebookLoginOutcomes() {
  static const std::vector<std::string> outcomes{"success", "cancel", "error", "never"};
  return outcomes;
}

}  // namespace gfapp
