/*
 * Reads and writes small text files of the writable folder by relative name; the write appends the
 * name straight to DocumentPath(), which must therefore end in a separator.
 */
#include "hot_update/version_files.h"

#include "files/durable_file.h"
#include "files/res_path_mgr.h"
#include "files/text_encoding.h"

namespace HotUpdate {

std::optional<std::string> VersionFiles::ReadWritable(const std::string& name) {
  std::string fullPath;
  if (!ResPathMgr::TryGetDocumentResourcePath(name, false, fullPath)) return std::nullopt;
  return GF::Utils::SanitizeUtf8(ResPathMgr::ReadAllBytes(fullPath));
}

void VersionFiles::WriteWritable(const std::string& name, const std::string& content) {
  GF::Utils::WriteFileDurably(ResPathMgr::DocumentPath() + name, content);
}

}  // namespace HotUpdate
