/*
 * Turns the collected assets into the bytes of every bundle file. LayOutBundles walks the assets
 * once, adding each to its bundle and turning its references into links between bundles, and then
 * serializes the bundles. The configuration and platform bundles are appended afterwards, since
 * the manifest needs the complete dependency sets. Problems gather along the way, and a single
 * one, even from an earlier collecting step, means that no files are returned.
 */
#include "app/pack_plan.h"

#include <fmt/format.h>

#include "files/file_utils.h"
#include "scenix/asset_types.h"
#include "scenix/bundle_manifest.h"

namespace gfapp::pack {
namespace {

const char* const kConfigAssetName = "bundle";

// The configuration bundle is found under the MD5 text of its folder's bundle name.
std::string ConfigBundleName() { return GF::Utils::FileUtils::MD5Path("configbundle@1"); }

// The assets each reference of `asset` names, checked against what is packed.
std::vector<std::string> ReferencedAssets(const PackAsset& asset, const PackPlan& plan, Problems& problems) {
  // Only names found in the plan get into this list; LayOutBundles relies on that when it looks
  // them up with at(), which would throw otherwise.
  std::vector<std::string> names;
  for (const scenix::AssetRef& ref : asset.file.references) {
    auto target = plan.assets.find(ref.asset);
    if (target == plan.assets.end()) {
      problems.Add(asset.sourceFile, fmt::format("refers to the asset \"{0}\", which is not packed", ref.asset));
      continue;
    }
    if (!ref.sprite.empty()) {
      // A sprite reference needs its target to be an atlas that holds the sprite; for another kind
      // of asset the cast gives null and the same problem is reported.
      auto atlas = std::dynamic_pointer_cast<scenix::SpriteAtlas>(target->second.file.object);
      if (!atlas || !atlas->GetSprite(ref.sprite)) {
        problems.Add(asset.sourceFile, fmt::format("refers to the sprite \"{0}\" of \"{1}\", which has no such sprite",
                                                   ref.sprite, ref.asset));
        continue;
      }
    }
    names.push_back(ref.asset);
  }
  if (auto package = std::dynamic_pointer_cast<scenix::UIPackageDescription>(asset.file.object)) {
    for (const auto& record : package->dependencies) {
      auto name = record.find("name");
      if (name == record.end()) continue;
      // Asset names are lowercase, so the record's name is lowered too: "Main" becomes
      // "ui/main_pkg".
      const std::string description = scenix::ToLowerAscii("ui/" + name->second + "_pkg");
      if (!plan.assets.count(description)) {
        problems.Add(asset.sourceFile,
                     fmt::format("depends on the UI package \"{0}\", whose description {1} is not packed", name->second,
                                 description));
        continue;
      }
      names.push_back(description);
    }
  }
  return names;
}

void CheckFileName(const std::string& name, const std::string& shown, const BundleLayout& layout, Problems& problems) {
  // A protected bundle's prefix is computed from its name without extension, so a dot would misplace it.
  if (layout.protectedFiles && name.find('.') != std::string::npos) {
    problems.Add(shown, fmt::format("goes into the bundle \"{0}\", whose name holds a \".\"; protected bundle files "
                                    "cannot carry one (rename the folder or file, or use MD5 names)",
                                    name));
  }
}

BundleFile PlatformBundle(const PackPlan& plan, const BundleLayout& layout) {
  std::map<std::string, std::vector<std::string>> dependencies;
  for (const auto& [name, bundle] : plan.bundles) {
    // A bundle without dependencies still gets an entry, with an empty list, so the manifest names
    // every asset bundle. Copying from the set keeps the names sorted and free of duplicates.
    dependencies[name] = std::vector<std::string>(bundle.dependencies.begin(), bundle.dependencies.end());
  }
  const scenix::AssetBundleManifest manifest(std::move(dependencies));
  scenix::BundleContents contents;
  contents.objects.push_back(
      {scenix::AssetBundleManifest::kObjectName, scenix::AssetType::Manifest, manifest.ToJson()});
  return {layout.platformName, scenix::WriteBundle(contents)};
}

BundleFile ConfigBundle(const BundleLayout& layout) {
  // This bundle is written even when the configuration text is empty. It never enters
  // plan.bundles, so the manifest does not list it.
  scenix::BundleContents contents;
  contents.objects.push_back({kConfigAssetName, scenix::AssetType::TextAsset, layout.configText});
  return {ConfigBundleName(), scenix::WriteBundle(contents)};
}

}  // namespace

std::vector<BundleFile> LayOutBundles(PackPlan& plan, const BundleLayout& layout, Problems& problems) {
  const std::string configName = ConfigBundleName();
  // plan.assets is ordered by asset name, so each bundle's objects come out sorted.
  for (const auto& [name, asset] : plan.assets) {
    // The configuration and platform bundles are added at the end under these names, so an asset
    // bundle with either name would produce two files of one name.
    if (asset.bundleName == layout.platformName || asset.bundleName == configName) {
      problems.Add(asset.sourceFile,
                   fmt::format("goes into the bundle \"{0}\", a name the packer keeps for itself", asset.bundleName));
      continue;
    }
    PackBundle& bundle = plan.bundles[asset.bundleName];
    // An empty name marks an entry that operator[] has just created, so the file name is checked
    // once per bundle and reported against its first asset.
    if (bundle.name.empty()) {
      bundle.name = asset.bundleName;
      CheckFileName(bundle.name, asset.sourceFile, layout, problems);
    }
    bundle.contents.objects.push_back({asset.assetName, asset.file.type, asset.file.payload});
    if (!asset.scenePath.empty()) bundle.contents.scenes.push_back({asset.scenePath, asset.assetName});
    for (const std::string& referenced : ReferencedAssets(asset, plan, problems)) {
      const std::string& target = plan.assets.at(referenced).bundleName;
      // Links within one bundle are no dependency. If x in bundle A refers to y in A and z in B, A
      // depends on B alone. Only direct links are recorded; what B needs stands in B's own entry.
      if (target != asset.bundleName) bundle.dependencies.insert(target);
    }
  }
  std::vector<BundleFile> files;
  // References are checked for every asset before this return, so one run reports all broken ones
  // together.
  if (!problems.empty()) return files;
  for (const auto& [name, bundle] : plan.bundles) files.push_back({name, scenix::WriteBundle(bundle.contents)});
  files.push_back(ConfigBundle(layout));
  files.push_back(PlatformBundle(plan, layout));
  return files;
}

}  // namespace gfapp::pack
