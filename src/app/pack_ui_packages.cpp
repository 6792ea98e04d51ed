/*
 * Turns each folder under the UI root that holds a package description into packed assets.
 * CollectUIPackages lists and sorts the folders and passes them one by one to CollectPackage,
 * which decodes and checks the description, picks the bundles and adds the item files and the
 * description to the shared plan. Bad content is recorded in the problem list and the run goes on
 * to the next file or folder. The checks across packages come last because they need the filled
 * plan.
 */
#include "app/pack_ui_packages.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/pack_ui_checks.h"
#include "app/pack_ui_nesting.h"
#include "assets/bundle_config.h"
#include "paneui/package.h"
#include "scenix/asset_types_decode.h"
#include "scenix/asset_types_json.h"

namespace gfapp::pack {
namespace {

namespace fs = std::filesystem;
using GF::Resource::Bundle::BundleConfig;

constexpr const char* kUIRoot = "Assets/BundleResources/UI";
constexpr const char* kDescriptionFile = "package.json";

std::string ReadPackageFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that cannot be opened leaves the failure on the input stream. An empty file marks only
  // the output stream as failed, so it comes back as an empty string and is left to the decoder to
  // judge.
  if (!in) throw scenix::AssetFormatError("the file cannot be read");
  return bytes.str();
}

void AddPackAsset(std::string shown, std::string assetName, std::string bundleName, scenix::AssetFile file,
                  PackPlan& plan, Problems& problems) {
  // The first asset to claim a name keeps it; a later one is reported and dropped. The name is
  // passed as a copy here because it is moved into the entry below.
  auto [it, added] = plan.assets.try_emplace(assetName);
  if (!added) {
    problems.Add(shown, fmt::format("gives the asset name \"{0}\", as {1} does", assetName, it->second.sourceFile));
    return;
  }
  it->second = PackAsset{std::move(shown), std::move(assetName), std::move(bundleName), std::move(file), ""};
}

// One package folder: its description, then the files of its image and sound items.
void CollectPackage(const fs::path& folder, const std::string& shownFolder, PackPlan& plan, Problems& problems) {
  const std::string packageName = folder.filename().string();
  const std::string shown = shownFolder + "/" + kDescriptionFile;
  scenix::AssetFile description{scenix::AssetType::UIPackage, "", nullptr, {}};
  bool oneBundle = false;
  try {
    // The runtime's reader and its depth limit: the packer refuses what a game would refuse.
    const nlohmann::json doc = scenix::detail::ParseAssetJson(ReadPackageFile(folder / kDescriptionFile));
    // Asking a document that is not an object for a value would throw, so the type is tested
    // first. A "singleBundle" that is not a boolean still throws and is reported by the catch
    // below.
    oneBundle = doc.is_object() && doc.value("singleBundle", false);
    description.payload = doc.dump();
    // Decodes the text just written back from the parsed document, so what is checked is exactly
    // the payload that gets packed.
    description.object = scenix::DecodeAsset(scenix::AssetType::UIPackage, description.payload, packageName + "_pkg");
  } catch (const std::exception& e) {
    problems.Add(shown, e.what());
    return;
  }
  auto package = std::static_pointer_cast<scenix::UIPackageDescription>(description.object);
  std::vector<std::string> reasons = CheckUIPackage(*package, packageName);
  for (std::string& reason : reasons) problems.Add(shown, std::move(reason));
  // Moving the strings out leaves the vector's size as it was, so this still sees that there were
  // reasons.
  if (!reasons.empty()) return;

  // Both names are lower case: the folder "Login" gives "ui/login_pkg" and "ui/login_atlas". The
  // second only serves to look up the resource bundle; no asset is added under it here.
  const std::string descriptionName = scenix::ToLowerAscii("ui/" + packageName + "_pkg");
  const std::string resourceName = scenix::ToLowerAscii("ui/" + packageName + "_atlas");
  std::string descriptionBundle, resourceBundle;
  try {
    descriptionBundle = BundleConfig::GetBundleName(descriptionName, true, true);
    resourceBundle = oneBundle ? descriptionBundle : BundleConfig::GetBundleName(resourceName, true, true);
  } catch (const std::exception& e) {
    problems.Add(shown, e.what());
    return;
  }
  if (descriptionBundle.empty() || resourceBundle.empty()) {
    problems.Add(shown, "the UI folder is configured as not packed (NoBundle) in bundle.txt");
    return;
  }
  for (const auto& item : package->items) {
    // An item without a file has no resource to pack and lives only in the description.
    if (item.file.empty()) continue;
    const std::string shownFile = shownFolder + "/" + item.file;
    const auto type = item.kind == "image" ? scenix::AssetType::Texture : scenix::AssetType::AudioClip;
    scenix::AssetFile file{type, "", nullptr, {}};
    try {
      file.payload = ReadPackageFile(folder / item.file);
      // Sound files are JSON and are stored in the parser's compact form; image bytes are kept as
      // read.
      if (type == scenix::AssetType::AudioClip) file.payload = scenix::detail::ParseAssetJson(file.payload).dump();
      file.object = scenix::DecodeAsset(type, file.payload, item.file);
    } catch (const std::exception& e) {
      problems.Add(shownFile, fmt::format("the {0} item \"{1}\": {2}", item.kind, item.name, e.what()));
      // One bad file does not hide problems in the files after it.
      continue;
    }
    AddPackAsset(shownFile, paneui::ResourceObjectName(packageName, item.file), resourceBundle, std::move(file), plan,
                 problems);
  }
  AddPackAsset(shown, descriptionName, descriptionBundle, std::move(description), plan, problems);
}

}  // namespace

bool IsUIPackageSource(const std::string& gameDir, const std::string& relative) {
  if (!relative.starts_with("UI/")) return false;
  // The search starts behind "UI/": for "UI/Login/img/a.png" it finds the slash at 8, and the
  // package folder is the 5 characters from 3, "Login". A file directly in the UI folder has no
  // second slash and belongs to no package.
  const auto slash = relative.find('/', 3);
  if (slash == std::string::npos) return false;
  std::error_code error;
  return fs::is_regular_file(fs::path(gameDir) / kUIRoot / relative.substr(3, slash - 3) / kDescriptionFile, error);
}

void CollectUIPackages(const std::string& gameDir, PackPlan& plan, Problems& problems) {
  const fs::path root = fs::path(gameDir) / kUIRoot;
  std::error_code error;
  if (!fs::is_directory(root, error)) return;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory() && fs::is_regular_file(it->path() / kDescriptionFile)) folders.push_back(it->path());
  }
  if (error) problems.Add(kUIRoot, "cannot be listed: " + error.message());
  // Directory order is unspecified; sorting keeps the order of problems, and which of two clashing
  // assets wins, the same on every run.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    CollectPackage(folder, std::string(kUIRoot) + "/" + folder.filename().string(), plan, problems);
  }
  CheckUIPackageSet(plan, problems);
  CheckUIPackageNesting(plan, problems);
}

}  // namespace gfapp::pack
