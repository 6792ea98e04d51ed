#pragma once
// Groups the collected assets into bundles, finds the dependencies between bundles and lays out the
// bytes of every bundle file: the asset bundles, the configuration bundle and the platform bundle with
// the dependency manifest.

#include <string>
#include <vector>

#include "app/pack_model.h"

namespace gfapp::pack {

struct BundleFile {
  std::string name;   // file name below Bundles/<Platform>/
  std::string bytes;  // the bundle, without the protected-file prefix
};

struct BundleLayout {
  std::string platformName;
  std::string configText;  // the text of bundle.txt ("" when there is none)
  bool protectedFiles = false;
};

// Dependencies come from the asset references of templates, scenes and materials ({"asset": ...}) and
// from the dependency records of UI package descriptions (package N is the asset "ui/<n>_pkg").
// Objects within a bundle are ordered by name and dependencies sorted, so equal inputs give equal bytes.
std::vector<BundleFile> LayOutBundles(PackPlan& plan, const BundleLayout& layout, Problems& problems);

}  // namespace gfapp::pack
