#pragma once
// Development mode's PaneUtils.LoadAssetAtPath: a project file by its path below the game folder
// ("Assets/BundleResources/UI/Login/package.json"), read as an object of the named type.

#include <memory>
#include <string>

#include "scenix/object.h"

namespace gfapp {

// Null, with a logged error, for a path that leaves the game folder, a file that cannot be read, a
// type name no object type has, or content that is not of that type.
std::shared_ptr<scenix::Object> LoadProjectAsset(const std::string& path, const std::string& typeName);

}  // namespace gfapp
