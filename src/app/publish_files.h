#pragma once
// One in-package file on the update server, under its relative name with "." + its MD5 appended. The
// name carries the content, so a file already there whose bytes hash to that MD5 is the same file.

#include <string>

#include "app/pack_version_list.h"

namespace gfapp::publish {

// Copies `inPackageRoot`/<name> to `versionFolder`/<name>.<md5> unless that file is already there with
// that content. The copy is staged (temporary file, then rename) and its bytes must still hash to the
// listed MD5. Returns whether it copied. Raises GF::Error naming the file.
bool PublishHashedFile(const std::string& inPackageRoot, const pack::ListedFile& file,
                       const std::string& versionFolder);

}  // namespace gfapp::publish
