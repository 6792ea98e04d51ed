#include "app/publish_files.h"

#include <fmt/format.h>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"

namespace gfapp::publish {

std::string HashedKey(const std::string& versionFolder, const std::string& name, const std::string& md5) {
  return versionFolder + "/" + name + "." + md5;
}

bool PublishHashedFile(PublishStore& store, const std::string& inPackageRoot, const pack::ListedFile& file,
                       const std::string& versionFolder) {
  const std::string key = HashedKey(versionFolder, file.name, file.md5);
  if (store.Holds(key, file.md5)) return false;
  const std::string source = inPackageRoot + "/" + file.name;
  const std::string bytes = ResPathMgr::ReadAllBytes(source);
  // Clients verify every download against its name; a file that changed since it was listed must not
  // land under the old hash.
  if (GF::Utils::FileUtils::md5(bytes) != file.md5)
    throw GF::Error(fmt::format("{0}: changed while publishing; publish again", source));
  store.Write(key, bytes, PublishStore::Caching::Immutable);
  return true;
}

}  // namespace gfapp::publish
