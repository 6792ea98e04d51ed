#pragma once
// The dependency manifest: every bundle's direct dependencies, as the packer found them. It is stored
// in the platform bundle as the object named "AssetBundleManifest".
//
// GetAllDependencies lists the direct and indirect dependencies of a bundle depth first in post-order:
// for each direct dependency in its listed order, that dependency's own dependencies come first, then
// the dependency itself; each bundle appears once, and the bundle asked about never does (cycles end
// where they meet a bundle already visited). For a -> [b, c], b -> [d], c -> [d, e] the answer is
// d, b, e, c.

#include <map>
#include <string>
#include <vector>

#include "scenix/object.h"

namespace scenix {

class AssetBundleManifest final : public Object {
 public:
  static constexpr const char* kObjectName = "AssetBundleManifest";

  explicit AssetBundleManifest(std::map<std::string, std::vector<std::string>> dependencies);

  // Every bundle the manifest lists, sorted.
  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

  // The payload stored in the bundle: {"bundles": {"name": ["dependency", ...], ...}}.
  std::string ToJson() const;
  // Raises AssetFormatError.
  static std::shared_ptr<AssetBundleManifest> FromJson(std::string_view json);

 private:
  std::map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace scenix
