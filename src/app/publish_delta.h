#pragma once
// `gfhost publish --delta-from`: binary patches from an earlier published version to the one being
// published, for every file that changed, so that a client holding the older file downloads a patch
// instead of the whole file. The older version is read where it was published: the output store itself
// (--delta-from X.Y.Z) or another update-server folder (--delta-from DIR, its latest version).

#include <memory>
#include <string>
#include <vector>

#include "app/pack_version_list.h"
#include "app/publish_store.h"
#include "hot_update/patch_index.h"

namespace gfapp::publish {

// One published version to make patches from.
struct DeltaSource {
  PublishStore* store = nullptr;
  std::unique_ptr<PublishStore> owned;  // a folder other than the output
  std::string version;
};

// `spec` as a source: a version X.Y.Z in `output`, or an update-server folder and its latest version of
// `platformName`. Raises GF::Error saying what is missing.
DeltaSource OpenDeltaSource(const std::string& spec, PublishStore& output, const std::string& platformName);

// Writes into `output` below `versionFolder` the patch of every file of `files` whose name the source's
// list names with another MD5 (when the patch is smaller than the file) and answers their index
// entries. Raises GF::Error when the source's list cannot be read.
std::vector<HotUpdate::PatchIndex::Entry> PublishPatches(const DeltaSource& source, PublishStore& output,
                                                         const std::string& inPackageRoot,
                                                         const std::string& platformName,
                                                         const std::vector<pack::ListedFile>& files,
                                                         const std::string& versionFolder);

// The key of a version's list in a store.
std::string VersionListKey(const std::string& platformName, const std::string& version);

}  // namespace gfapp::publish
