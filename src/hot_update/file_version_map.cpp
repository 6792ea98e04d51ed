/*
 * Keeps entries in a vector, with an index from Name to position.
 */
#include "hot_update/file_version_map.h"

#include "files/errors.h"

namespace HotUpdate {

void FileVersionMap::Add(FileVersion entry) {
  auto [it, added] = index_.try_emplace(entry.Name, entries_.size());
  if (!added) throw GF::ArgumentError("An item with the same key has already been added. Key: " + entry.Name);
  entries_.push_back(std::move(entry));
}

// The pointer goes stale once a later Add makes entries_ reallocate; the stored positions do not.
const FileVersion* FileVersionMap::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace HotUpdate
