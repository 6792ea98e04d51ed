/*
 * Builds the version list of a platform's in-package copy and checks beforehand that it can be
 * built. ListInPackageFiles walks the tree, filters and sorts the names, then hashes and measures
 * each file; VersionListText joins the results into lines, and WriteVersionList zips and stores
 * them. The list describes what is on disk at that moment, so the bundles have to be in place
 * before it is written. CheckListableInPackage applies the same name and link rules but collects
 * problems where the listing throws at the first.
 */
#include "app/pack_version_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "app/pack_inputs.h"
#include "app/pack_output.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"

namespace gfapp::pack {
namespace {

namespace fs = std::filesystem;

// Files outside "Bundles/" match no platform and so are part of every platform's copy. The closing
// "/" in the prefix keeps a folder whose name merely starts like a platform's from matching.
bool BelongsToAnotherPlatform(const std::string& name, const std::string& platformName) {
  const std::array<std::string, 4> platforms{ResPathMgr::PlatName_Mac, ResPathMgr::PlatName_Ios,
                                             ResPathMgr::PlatName_Android, ResPathMgr::PlatName_Windows};
  for (const std::string& other : platforms) {
    if (other != platformName && name.starts_with("Bundles/" + other + "/")) return true;
  }
  return false;
}

// Tests every part of the path, so "a/.cache/b.bin" is hidden because of its folder. Callers pass
// the relative path; with the full one, a dot folder above the root would hide everything.
bool IsHidden(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) {
    const std::string name = part.string();
    return name.starts_with(".") || name.ends_with(".meta");
  });
}

// A name holding the field or line separator would corrupt the list for every client.
void CheckListable(const std::string& name) {
  // For example, "a=b.txt" would turn its line into four fields instead of three.
  if (name.find('=') != std::string::npos)
    throw GF::Error(fmt::format("{0}: a file whose name holds \"=\" cannot be listed in the version list", name));
  if (name.find_first_of("\r\n") != std::string::npos)
    throw GF::Error(
        fmt::format("{0}: a file whose name holds a line break cannot be listed in the version list", name));
}

// Rethrows with the full path in front, so the message says which file could not be read.
ListedFile Describe(const std::string& inPackageRoot, const std::string& name) {
  const std::string full = inPackageRoot + "/" + name;
  try {
    return {name, GF::Utils::FileUtils::md5file(full), GF::Utils::FileUtils::fileSize(full)};
  } catch (const GF::Error& e) {
    throw GF::Error(fmt::format("{0}: cannot be read: {1}", full, e.what()));
  }
}

}  // namespace

std::vector<ListedFile> ListInPackageFiles(const std::string& inPackageRoot, const std::string& platformName,
                                           const std::vector<std::string>& excluded) {
  // The list cannot hold its own hash, since entering it would change the file being hashed.
  const std::string ownList = "Bundles/" + platformName + "/" + kVersionListName;
  std::vector<std::string> names;
  // This form throws when a folder cannot be read, so the caller never gets a list cut short by
  // such an error.
  for (const auto& entry : fs::recursive_directory_iterator(inPackageRoot)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = entry.path().lexically_relative(inPackageRoot);
    const std::string name = relative.generic_string();
    // Files that are left out are skipped before the name and link checks, so an odd name among
    // them does not stop the listing.
    if (IsHidden(relative) || name == ownList || BelongsToAnotherPlatform(name, platformName)) continue;
    if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) continue;
    CheckListable(name);
    // is_regular_file follows links, so a link to a file gets this far and its target has to be
    // checked.
    if (std::string link = OutsideLinkProblem(entry.path(), inPackageRoot); !link.empty())
      throw GF::Error(fmt::format("{0}: {1}", name, link));
    names.push_back(name);
  }
  // Sorting makes the text independent of the order in which the directory is walked, so an
  // unchanged tree gives the same list again.
  std::sort(names.begin(), names.end());
  std::vector<ListedFile> files;
  files.reserve(names.size());
  for (const std::string& name : names) files.push_back(Describe(inPackageRoot, name));
  return files;
}

void CheckListableInPackage(const std::string& inPackageRoot, const std::string& platformName,
                            const std::vector<std::string>& bundleNames, Problems& problems) {
  const std::string ownFolder = "Bundles/" + platformName + "/";
  std::error_code error;
  // Without an in-package folder there is nothing to walk, but the bundle names below are still
  // checked.
  if (fs::is_directory(inPackageRoot, error)) {
    for (const auto& entry : fs::recursive_directory_iterator(inPackageRoot, error)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = entry.path().lexically_relative(inPackageRoot);
      const std::string name = relative.generic_string();
      // The pack replaces its own platform folder; what it writes there is checked below.
      if (IsHidden(relative) || name.starts_with(ownFolder) || BelongsToAnotherPlatform(name, platformName)) continue;
      // Catching the error of CheckListable gives the problem the same wording that the listing
      // itself would raise.
      try {
        CheckListable(name);
      } catch (const GF::Error& e) {
        problems.Add("Assets/StreamingAssets/" + name, e.what());
      }
      if (std::string link = OutsideLinkProblem(entry.path(), inPackageRoot); !link.empty())
        problems.Add("Assets/StreamingAssets/" + name, link);
    }
  }
  // These bundles may not be on disk yet, so only their names can be checked.
  for (const std::string& bundle : bundleNames) {
    try {
      CheckListable(ownFolder + bundle);
    } catch (const GF::Error& e) {
      problems.Add(ownFolder + bundle, e.what());
    }
  }
}

std::string VersionListText(const std::vector<ListedFile>& files) {
  std::string text;
  for (const ListedFile& file : files) {
    // The break goes before every line but the first, so the text has no trailing newline, and an
    // empty list gives an empty string.
    if (!text.empty()) text += '\n';
    text += fmt::format("{0}={1}={2}", file.name, file.md5, file.size);
  }
  return text;
}

std::string VersionListText(const std::string& inPackageRoot, const std::string& platformName,
                            const std::vector<std::string>& excluded) {
  return VersionListText(ListInPackageFiles(inPackageRoot, platformName, excluded));
}

bool WriteVersionList(const std::string& inPackageRoot, const std::string& platformName) {
  const GF::Utils::Bytes zipped = GF::Utils::FileUtils::Zip(VersionListText(inPackageRoot, platformName));
  const std::string path = inPackageRoot + "/Bundles/" + platformName + "/" + kVersionListName;
  // The comparison is made on the zipped bytes, so leaving an unchanged list alone relies on Zip
  // giving the same bytes for the same text.
  return ReplaceFileIfChanged(path, std::string(zipped.begin(), zipped.end()));
}

}  // namespace gfapp::pack
