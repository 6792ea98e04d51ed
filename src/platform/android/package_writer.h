#pragma once
// Builds an application package file from a game's in-package folder, for runs of the Android identity
// that are not given a real package.

#include <string>

namespace android {

// Packs every file below `folder` as "assets/<relative path>" into a new package file at `packageFile`
// (replaced when it exists). Engine metadata files ("*.meta") stay out, as in a device build. Returns false
// and logs the reason when the folder cannot be read or the package cannot be written.
bool PackAssetsFolder(const std::string& folder, const std::string& packageFile);

}  // namespace android
