#pragma once
// One entry of a version list: a file of the target version and where to fetch it.

#include <cstdint>
#include <optional>
#include <string>

namespace HotUpdate {

// A published patch that makes the listed file of an older one the client holds (patch_index.h).
struct FilePatch {
  std::string Url;
  std::string MD5;         // of the patch
  std::int64_t Size = 0;   // of the patch
  std::string BaseFile;    // the older file: a full path, or a relative name in the in-package copy
  bool BaseInPackage = false;
};

struct FileVersion {
  std::string Name;  // relative path, the list's key; also the path under the writable root
  std::string Url;   // download address
  std::string MD5;   // expected MD5 text
  std::int64_t Size = 0;
  std::int32_t Priority = 0;  // download order, smaller first; entries read from a list have 0
  std::optional<FilePatch> Patch;  // tried first; the whole file is the fallback
};

}  // namespace HotUpdate
