#pragma once
// UI packages authored as folders: "Assets/BundleResources/UI/<Package>/package.json" with the image
// and sound files its items name (docs/ui-packages.md). Each becomes the description asset
// "ui/<package>_pkg" and its resources (named "ui/<package>/<file>") in the bundle of "ui/<package>_atlas",
// or in the description's bundle when the package asks for one bundle.

#include <string>

#include "app/pack_model.h"

namespace gfapp::pack {

// True for a file below a UI package folder (relative to Assets/BundleResources): the package packer
// reads those, the plain asset collection leaves them alone.
bool IsUIPackageSource(const std::string& gameDir, const std::string& relative);

// Checks every package folder and adds its assets; each problem names the file and the reason.
void CollectUIPackages(const std::string& gameDir, PackPlan& plan, Problems& problems);

}  // namespace gfapp::pack
