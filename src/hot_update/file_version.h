#pragma once
// One entry of a version list: a file of the target version and where to fetch it.

#include <cstdint>
#include <string>

namespace HotUpdate {

struct FileVersion {
  std::string Name;  // relative path, the list's key; also the path under the writable root
  std::string Url;   // download address
  std::string MD5;   // expected MD5 text
  std::int64_t Size = 0;
  std::int32_t Priority = 0;  // download order, smaller first; entries read from a list have 0
};

}  // namespace HotUpdate
