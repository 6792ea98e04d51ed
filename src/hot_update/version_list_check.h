#pragma once
// Whether a remote version list can be trusted to describe a version. A list is outside input: one
// that is empty, not gzip, or holds a line that is not "Name=MD5=Size" would otherwise be taken as a
// version without those files, and "version.txt" would advance past files never fetched. An unusable
// list is treated as a failed fetch: nothing is downloaded or written from it.
//
// Blank lines and a line holding only white space (a lone "\r") are skipped as the parser skips them.

#include <cstdint>
#include <string>
#include <vector>

namespace HotUpdate {

class VersionListCheck {
 public:
  // Why the compressed body of a fetched list is not usable, naming the line; "" when it is. `text`
  // receives the decompressed list.
  static std::string ProblemOfBody(const std::vector<std::uint8_t>& body, std::string& text);
  // Why the decompressed list text is not usable; "" when it is.
  static std::string ProblemOfText(const std::string& text);
};

}  // namespace HotUpdate
