#pragma once
// The package version list: one "Name=MD5=Size" line per file of the in-package copy, sorted by Name
// (the path relative to the in-package root), gzip-compressed. The in-package copy of a platform is
// Assets/StreamingAssets without the bundle folders of the other platforms, without hidden files and
// without the list itself.

#include <string>

namespace gfapp::pack {

inline constexpr const char* kVersionListName = "version_list";

// The list text (uncompressed).
std::string VersionListText(const std::string& inPackageRoot, const std::string& platformName);

// Writes Bundles/<Platform>/version_list when its content changed; returns whether it wrote.
bool WriteVersionList(const std::string& inPackageRoot, const std::string& platformName);

}  // namespace gfapp::pack
