#pragma once
// The package version list: one "Name=MD5=Size" line per file of the in-package copy, sorted by Name
// (the path relative to the in-package root), gzip-compressed. The in-package copy of a platform is
// Assets/StreamingAssets without the bundle folders of the other platforms, without hidden files and
// without the list itself.

#include <cstdint>
#include <string>
#include <vector>

#include "app/pack_model.h"

namespace gfapp::pack {

inline constexpr const char* kVersionListName = "version_list";

struct ListedFile {
  std::string name;  // relative to the in-package root, "/"-separated
  std::string md5;
  std::int64_t size = 0;
};

// The files of a platform's in-package copy, sorted by name, leaving out the relative names in
// `excluded`. Raises GF::Error naming the file when a name cannot be listed, a file cannot be read or
// it is a link leading outside the in-package copy.
std::vector<ListedFile> ListInPackageFiles(const std::string& inPackageRoot, const std::string& platformName,
                                           const std::vector<std::string>& excluded = {});

// Adds a problem for every file the list could not name or read: the in-package files outside this
// platform's bundle folder (a name it cannot hold, a link leading outside the in-package copy), and the
// bundles `bundleNames` about to be written into it. Checked before anything is
// written, so a pack that cannot list its output replaces nothing.
void CheckListableInPackage(const std::string& inPackageRoot, const std::string& platformName,
                            const std::vector<std::string>& bundleNames, Problems& problems);

// The list text (uncompressed) of `files`, in their order.
std::string VersionListText(const std::vector<ListedFile>& files);
std::string VersionListText(const std::string& inPackageRoot, const std::string& platformName,
                            const std::vector<std::string>& excluded = {});

// Writes Bundles/<Platform>/version_list when its content changed; returns whether it wrote.
bool WriteVersionList(const std::string& inPackageRoot, const std::string& platformName);

}  // namespace gfapp::pack
