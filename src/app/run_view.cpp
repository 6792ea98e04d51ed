/*
 * Turns the run's view options into a render service and lets that service find textures among
 * loose project files. OpenView copies the options into drawer settings and installs
 * ProjectTexture as the lookup before it builds the service. ProjectTexture searches the project
 * folder anew for each name it is asked for. ParseWindowSize stands apart: it checks a size text
 * and fills in the two numbers.
 */
#include "app/run_view.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/asset_types_decode.h"
#include "scenix/log.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

// Development files: a texture named in an atlas or a material is the PNG of that name somewhere below
// the packed-assets folder.
std::shared_ptr<scenix::Texture> ProjectTexture(const std::string& name) {
  const fs::path folder = fs::path(scenix::Application::gameDir()) / "Assets" / "BundleResources";
  const std::string wanted = scenix::ToLowerAscii(name) + ".png";
  std::error_code error;
  // The first match in directory order wins, and that order is unspecified, so names should be
  // unique below the folder, ignoring case. A missing folder sets the error code, which skips the
  // loop.
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (!it->is_regular_file() || scenix::ToLowerAscii(it->path().filename().string()) != wanted) continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      return std::dynamic_pointer_cast<scenix::Texture>(scenix::DecodeAsset(scenix::AssetType::Texture, bytes, name));
    } catch (const scenix::AssetFormatError& e) {
      scenix::Log::Error("render: {0}: {1}", it->path().string(), e.what());
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view part, int& out) {
    // from_chars stops at the first character that is not part of a number, so the end check is
    // what refuses "720p". The value is written before the range check: "1280x0" returns false
    // with both numbers already set.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc() && end == part.data() + part.size() && out >= 1 && out <= 16384;
  };
  const std::string_view all(text);
  return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

std::unique_ptr<render::RenderService> OpenView(const RunOptions& options) {
  if (!options.window && options.snapshotDir.empty()) return nullptr;
  render::DrawerSettings settings;
  settings.window = options.window;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.title = "gfhost - " + fs::path(options.gameDir).filename().string();
  settings.snapshots = {options.snapshotDir, options.snapshotEvery, options.snapshotAt};
  render::SetTextureLookup(ProjectTexture);
  return std::make_unique<render::RenderService>(settings);
}

}  // namespace gfapp
