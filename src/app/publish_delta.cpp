/*
 * Makes the binary patches that lead from an older published version to the files now being
 * published. OpenDeltaSource settles where the older version lives, PublishedHashes reads its
 * version list, and PublishPatches compares that list with the new files, writes the patches worth
 * having and returns their index entries. The hashed files of the older version must be readable
 * in the source store. VersionListKey is shared with the publish command, so lists are read from
 * the same key they are written to.
 */
#include "app/publish_delta.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>

#include "app/publish_files.h"
#include "app/publish_version.h"
#include "files/common.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/binary_patch.h"
#include "hot_update/version_list_check.h"
#include "scenix/text.h"

namespace gfapp::publish {
namespace {

// Name → MD5 of the source version's list.
std::map<std::string, std::string, std::less<>> PublishedHashes(const DeltaSource& source,
                                                                const std::string& platformName) {
  const std::string key = VersionListKey(platformName, source.version);
  const std::optional<std::string> zipped = source.store->Read(key);
  if (!zipped) throw GF::Error(fmt::format("{0}: no version list to make patches from", source.store->Where(key)));
  std::string text;
  // An empty result means the body is sound and its text has been filled in.
  const std::string problem =
      HotUpdate::VersionListCheck::ProblemOfBody(std::vector<std::uint8_t>(zipped->begin(), zipped->end()), text);
  if (!problem.empty()) throw GF::Error(fmt::format("{0}: {1}", source.store->Where(key), problem));
  std::map<std::string, std::string, std::less<>> hashes;
  for (std::string_view line : scenix::SplitText(text, '\n')) {
    const std::vector<std::string_view> fields = scenix::SplitText(line, '=');
    // Only lines of the form Name=MD5=Size count. The fields are views into the text, so they are
    // copied into the map, which outlives it.
    if (fields.size() == 3) hashes.emplace(std::string(fields[0]), std::string(fields[1]));
  }
  return hashes;
}

}  // namespace

// For platform "Android" and version "1.2.3" the key ends in "/Android/version_list.1.2.3". The
// full version is in the file name because the folder carries only its base version.
std::string VersionListKey(const std::string& platformName, const std::string& version) {
  return GF::Utils::Common::GetBaseVersion(version) + "/" + ResPathMgr::BundleDirName() + "/" + platformName + "/" +
         pack::kVersionListName + "." + version;
}

// A version is looked up in the output store itself, which the result only borrows, so that store
// must outlive it. A folder gets a store of its own, kept alive by the result. The version reading
// is tried first, so a folder named like a version has to be given with a longer path.
DeltaSource OpenDeltaSource(const std::string& spec, PublishStore& output, const std::string& platformName) {
  DeltaSource source;
  try {
    CheckPublishVersion(spec);
    source.store = &output;
    source.version = spec;
    return source;
  } catch (const GF::Error&) {
    // Not a version: a folder.
  }
  std::error_code error;
  if (!std::filesystem::is_directory(spec, error))
    throw GF::Error(fmt::format("--delta-from {0}: neither a version X.Y.Z nor an update-server folder", spec));
  source.owned = OpenFolderStore(spec);
  source.store = source.owned.get();
  const std::string latest = "latest/" + platformName + ".txt";
  // A folder does not say which version to start from, so its latest pointer for this platform
  // decides.
  const std::optional<std::string> version = PublishedVersion(source.store->Read(latest));
  if (!version)
    throw GF::Error(fmt::format("{0}: no published version of {1} to make patches from", source.store->Where(latest),
                                platformName));
  source.version = *version;
  return source;
}

std::vector<HotUpdate::PatchIndex::Entry> PublishPatches(const DeltaSource& source, PublishStore& output,
                                                         const std::string& inPackageRoot,
                                                         const std::string& platformName,
                                                         const std::vector<pack::ListedFile>& files,
                                                         const std::string& versionFolder) {
  const auto published = PublishedHashes(source, platformName);
  const std::string sourceFolder = GF::Utils::Common::GetBaseVersion(source.version);
  std::vector<HotUpdate::PatchIndex::Entry> entries;
  for (const pack::ListedFile& file : files) {
    const auto old = published.find(file.name);
    // A file the older version lacks has nothing to patch from, and one with the same hash has
    // nothing to change.
    if (old == published.end() || old->second == file.md5) continue;
    const std::string oldKey = HashedKey(sourceFolder, file.name, old->second);
    const std::optional<std::string> from = source.store->Read(oldKey);
    // A damaged or missing older file makes no patch; its clients download the whole file.
    if (!from || GF::Utils::FileUtils::md5(*from) != old->second) {
      std::fprintf(stderr, "gfhost publish: warning: %s is missing or damaged; no patch from it\n",
                   source.store->Where(oldKey).c_str());
      continue;
    }
    const std::string to = ResPathMgr::ReadAllBytes(inPackageRoot + "/" + file.name);
    // The list was made earlier, and the patch is named by the hash in it. If the file has changed
    // since, the patch would produce content that does not match its name, so the publish stops.
    if (GF::Utils::FileUtils::md5(to) != file.md5)
      throw GF::Error(fmt::format("{0}/{1}: changed while publishing; publish again", inPackageRoot, file.name));
    const std::string patch = HotUpdate::BinaryPatch::Make(*from, to);
    // A patch must be smaller than the whole file to be of use: for an 800-byte file, one of 800
    // bytes is already dropped.
    if (patch.size() >= to.size()) continue;
    // The name holds the old and the new hash, so other content gets another key and this one can
    // be cached for good.
    output.Write(versionFolder + "/" + HotUpdate::PatchIndex::PatchName(file.name, old->second, file.md5), patch,
                 PublishStore::Caching::Immutable);
    // The entry is added only after the patch has been written, and it records the hash and size
    // of the patch itself beside the hashes of both files.
    entries.push_back({file.name, old->second, file.md5, GF::Utils::FileUtils::md5(patch),
                       static_cast<std::int64_t>(patch.size())});
  }
  return entries;
}

}  // namespace gfapp::publish
