#pragma once
// The patch index of a version: "version_list.V.patches" beside its list, naming the binary patches
// (binary_patch.h) published for it. One line per patch, "\n" between lines:
//
//   Name=FromMD5=ToMD5=PatchMD5=PatchSize
//
// Name is the listed file; FromMD5 the older file the patch starts from, ToMD5 the listed file it makes;
// PatchMD5 and PatchSize describe the patch itself, which lies in the version's folder as
// "<Name>.<FromMD5>.<ToMD5>.patch". A signed game takes the index only when the list's statement names
// its SHA-256. An index that cannot be read costs nothing but the patches: files come whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace HotUpdate {

class PatchIndex {
 public:
  static constexpr const char* Suffix = ".patches";
  static constexpr const char* PatchSuffix = ".patch";
  // About 100 bytes a line: far more patches than any version has files.
  static constexpr std::uint64_t MaxSize = std::uint64_t{16} << 20;

  struct Entry {
    std::string name;
    std::string from;  // MD5 of the older file
    std::string to;    // MD5 of the listed file
    std::string md5;   // of the patch
    std::int64_t size = 0;
  };

  // The patch's name in the version's folder.
  static std::string PatchName(const std::string& name, const std::string& from, const std::string& to);
  // The index text of `entries`, one line each in their order.
  static std::string Write(const std::vector<Entry>& entries);
  // The index of `text`; nullopt with `problem` naming the first line that is not an entry.
  static std::optional<PatchIndex> Read(std::string_view text, std::string& problem);

  // The patch that makes `to` of `name` from `from`, or null.
  const Entry* Find(const std::string& name, const std::string& from, const std::string& to) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::unordered_map<std::string, Entry> entries_;  // by name, from and to
};

}  // namespace HotUpdate
