#pragma once
// The small text files of the writable copy that record versions ("version.txt",
// "transfered_version.txt"). Reads of the version as the client sees it go through the resource facade.

#include <optional>
#include <string>

namespace HotUpdate {

class VersionFiles {
 public:
  // A file of the writable copy as text; nullopt when it does not exist.
  static std::optional<std::string> ReadWritable(const std::string& name);
  // Writes `content` exactly (no line end, no byte-order mark) into the writable copy, through a
  // temporary file and a rename: a crash leaves the old text or the new one, never an empty file.
  static void WriteWritable(const std::string& name, const std::string& content);
};

}  // namespace HotUpdate
