#pragma once
// The small text files that record versions ("version.txt", "transfered_version.txt").

#include <optional>
#include <string>

namespace HotUpdate {

class VersionFiles {
 public:
  // "version.txt" of the writable copy when there is one, else of the package (only the package's when
  // the writable copy is not consulted). Raises GF::ArgumentError when neither copy has it.
  static std::string LocalVersionText();
  // The package's "version.txt"; GF::ArgumentError when it is missing.
  static std::string PackageVersionText();
  // A file of the writable copy as text; nullopt when it does not exist.
  static std::optional<std::string> ReadWritable(const std::string& name);
  // Writes `content` exactly (no line end, no byte-order mark) into the writable copy.
  static void WriteWritable(const std::string& name, const std::string& content);
};

}  // namespace HotUpdate
