#pragma once
// One in-package file on the update server, under its relative name with "." + its MD5 appended. The
// name carries the content, so a file already there whose bytes hash to that MD5 is the same file.

#include <string>

#include "app/pack_version_list.h"
#include "app/publish_store.h"

namespace gfapp::publish {

// The file's key in the store: `versionFolder`/<name>.<md5>.
std::string HashedKey(const std::string& versionFolder, const std::string& name, const std::string& md5);

// Puts `inPackageRoot`/<name> into the store as HashedKey unless it is already there with that content.
// Its bytes must still hash to the listed MD5. Returns whether it wrote. Raises GF::Error naming the file.
bool PublishHashedFile(PublishStore& store, const std::string& inPackageRoot, const pack::ListedFile& file,
                       const std::string& versionFolder);

}  // namespace gfapp::publish
