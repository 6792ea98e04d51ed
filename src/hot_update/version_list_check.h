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
  // The largest list taken, as served and unpacked: a list of 100,000 files is about 3 MiB of gzip and
  // 10 MiB of text. An endless or inflating answer is refused at these sizes.
  static constexpr std::uint64_t MaxServedSize = std::uint64_t{16} << 20;
  static constexpr std::size_t MaxTextSize = std::size_t{64} << 20;

  // Why the compressed body of a fetched list is not usable, naming the line; "" when it is. `text`
  // receives the decompressed list.
  static std::string ProblemOfBody(const std::vector<std::uint8_t>& body, std::string& text);
  // Why the decompressed list text is not usable; "" when it is.
  static std::string ProblemOfText(const std::string& text);
};

}  // namespace HotUpdate
