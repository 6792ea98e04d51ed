#pragma once
// A parsed version list: entries by Name, iterated in the order of the list's lines.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "hot_update/file_version.h"

namespace HotUpdate {

class FileVersionMap {
 public:
  // Raises GF::ArgumentError for a Name already present: a list naming a file twice is broken.
  void Add(FileVersion entry);
  // The entry of `name`, or null.
  const FileVersion* Find(const std::string& name) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<FileVersion>::const_iterator begin() const { return entries_.begin(); }
  std::vector<FileVersion>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<FileVersion> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace HotUpdate
