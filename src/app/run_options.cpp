/*
 * Works out a run's identity, seed, data folder, input files and UI size from its options and the
 * game's ProjectSettings/host.json. Each function stands alone and reads the settings file afresh
 * when it needs it, so no order of calls is required. A file that is absent or cannot be parsed
 * counts as empty. A key of the wrong kind throws std::invalid_argument for the input and UI
 * settings, while a name falls back to its default.
 */
#include "app/run_options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/platform_names.h"

namespace gfapp {
namespace {

// A missing, non-string or empty value gives the fallback: "companyName": 5 acts as if the key
// were not there.
std::string ReadSetting(const nlohmann::json& settings, const char* key, const std::string& fallback) {
  auto it = settings.find(key);
  return it != settings.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>()
                                                                                    : fallback;
}

nlohmann::json ReadHostSettings(const std::string& gameDir) {
  std::ifstream in(std::filesystem::path(gameDir) / "ProjectSettings" / "host.json");
  if (!in) return nlohmann::json::object();
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends as the empty one below.
  auto settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  return settings.is_object() ? settings : nlohmann::json::object();
}

}  // namespace

RunIdentity ResolveIdentity(const RunOptions& options) {
  const std::string& name = options.platform;
  bool desktop = name == "linux" || name == "windows" || name == "macos";
  bool mobile = name == "android" || name == "ios";
  if (!desktop && !mobile) throw std::invalid_argument("unknown platform '" + name + "'");

  bool useBundles = options.bundles.value_or(false);
  // linux alone is an editor on project files, linux with --bundles a player, and android a player
  // unless --editor is given.
  bool editor = options.editor || (desktop && !useBundles);
  RunIdentity identity{};
  if (editor && mobile) {
    // The mobile name lives on in the build target: android with --editor runs as LinuxEditor, and
    // unless --build-target style options replace it, its target is that of android.
    identity.platform = scenix::RuntimePlatform::LinuxEditor;
  } else {
    scenix::ParsePlatform(name, editor, identity.platform);
  }
  identity.buildTarget = options.buildTarget.empty() ? BuildTargetOf(name) : options.buildTarget;
  // A player gets bundles whatever was asked, so android with --no-bundles still uses them.
  identity.useBundles = editor ? useBundles : true;
  return identity;
}

std::optional<std::uint64_t> RunSeed(const RunOptions& options) {
  if (options.seed) return options.seed;
  if (options.step) return kSteppedRunSeed;
  return std::nullopt;
}

namespace {

// The names become folders of the data path: "..", a separator or an absolute name would leave the base.
void RequirePlainSegment(const char* setting, const std::string& name) {
  // A NUL is refused too, since file calls that take C strings would cut the name short there.
  const bool plain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
                     name.find('\0') == std::string::npos;
  if (!plain) {
    throw std::invalid_argument(std::string("ProjectSettings/host.json: \"") + setting + "\" must be one plain folder name, not \"" +
                                name + "\"");
  }
}

}  // namespace

std::string DefaultDataDir(const std::string& gameDir) {
  namespace fs = std::filesystem;
  std::string company = "DefaultCompany";
  std::string product = fs::path(gameDir).lexically_normal().filename().string();
  // A trailing slash leaves the file name empty: "/games/demo/" gives "", and its parent path
  // "/games/demo" then gives "demo".
  if (product.empty()) product = fs::path(gameDir).lexically_normal().parent_path().filename().string();
  auto settings = ReadHostSettings(gameDir);
  company = ReadSetting(settings, "companyName", company);
  product = ReadSetting(settings, "productName", product);
  // Checked after the fallbacks are applied, so a product name taken from the game folder obeys
  // the same rule.
  RequirePlainSegment("companyName", company);
  RequirePlainSegment("productName", product);
  fs::path base;
  // A variable that is set but empty counts as unset, which keeps the base from becoming a
  // relative path.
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

std::vector<std::string> InputTimelineFiles(const RunOptions& options) {
  if (!options.inputs.empty()) return options.inputs;
  auto settings = ReadHostSettings(options.gameDir);
  auto it = settings.find("defaultInput");
  if (it == settings.end() || it->is_null()) return {};
  // One string is a list of one. An empty array is accepted as well and plays nothing, just like a
  // missing or null key.
  std::vector<std::string> names;
  if (it->is_string()) {
    names.push_back(it->get<std::string>());
  } else if (it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& n) { return n.is_string(); })) {
    names = it->get<std::vector<std::string>>();
  } else {
    throw std::invalid_argument("ProjectSettings/host.json: \"defaultInput\" must be a file name or a list of them");
  }
  // Joining leaves an absolute name as it is. With the game in "/g", "input/../a.json" becomes
  // "/g/a.json".
  for (std::string& name : names) name = (std::filesystem::path(options.gameDir) / name).lexically_normal().string();
  return names;
}

UIScreen UIScreenSettings(const RunOptions& options) {
  static const std::map<std::string, paneui::ScaleMode> kModes{{"stretch", paneui::ScaleMode::Stretch},
                                                               {"fitWidth", paneui::ScaleMode::FitWidth},
                                                               {"fitHeight", paneui::ScaleMode::FitHeight},
                                                               {"fitInside", paneui::ScaleMode::FitInside}};
  const auto settings = ReadHostSettings(options.gameDir);
  // Each key is optional by itself; one that is left out keeps the default already held here.
  UIScreen screen;
  if (auto it = settings.find("uiDesignResolution"); it != settings.end()) {
    // The order of the tests matters: the size is known before an element is indexed, and the type
    // before get, which would throw the JSON library's own exception for a string.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !((*it)[0].get<double>() > 0) || !((*it)[1].get<double>() > 0)) {
      throw std::invalid_argument(
          "ProjectSettings/host.json: \"uiDesignResolution\" must be [width, height], both positive");
    }
    screen.width = (*it)[0].get<float>();
    screen.height = (*it)[1].get<float>();
  }
  if (auto it = settings.find("uiScaleMode"); it != settings.end()) {
    // A value that is not a string is treated as an unknown name, so both end in the same message.
    auto mode = it->is_string() ? kModes.find(it->get<std::string>()) : kModes.end();
    if (mode == kModes.end()) {
      throw std::invalid_argument(
          "ProjectSettings/host.json: \"uiScaleMode\" must be stretch, fitWidth, fitHeight or fitInside");
    }
    screen.mode = mode->second;
  }
  return screen;
}

}  // namespace gfapp
