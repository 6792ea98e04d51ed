#pragma once
// What makes a UI package well-formed: the checks the packer runs on each package folder and then
// across all packed packages (references into other packages, unique ids).

#include <string>
#include <vector>

#include "app/pack_model.h"
#include "scenix/asset_types.h"

namespace gfapp::pack {

// The reasons a package read from the folder `folderName` is malformed; empty when it is sound.
std::vector<std::string> CheckUIPackage(const scenix::UIPackageDescription& package, const std::string& folderName);

// References from one package into another must reach an item of the right kind, and package ids
// must differ.
void CheckUIPackageSet(const PackPlan& plan, Problems& problems);

}  // namespace gfapp::pack
