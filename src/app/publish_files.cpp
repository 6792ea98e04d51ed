#include "app/publish_files.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/pack_output.h"
#include "files/errors.h"
#include "files/file_utils.h"

namespace gfapp::publish {
namespace {

namespace fs = std::filesystem;

// The name carries the content's MD5: a file there is the same file only when its bytes still hash to it
// (a same-size change, a torn copy or a damaged disk would otherwise be served for good).
bool PresentWithContent(const fs::path& file, const std::string& md5) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  try {
    return GF::Utils::FileUtils::md5file(file.string()) == md5;
  } catch (const GF::Error&) {
    return false;
  }
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) throw GF::Error(fmt::format("{0}: cannot be read", path));
  return bytes.str();
}

}  // namespace

bool PublishHashedFile(const std::string& inPackageRoot, const pack::ListedFile& file,
                       const std::string& versionFolder) {
  const fs::path target = fs::path(versionFolder) / (file.name + "." + file.md5);
  if (PresentWithContent(target, file.md5)) return false;
  const std::string source = inPackageRoot + "/" + file.name;
  const std::string bytes = ReadWhole(source);
  // Clients verify every download against its name; a file that changed since it was listed must not
  // land under the old hash.
  if (GF::Utils::FileUtils::md5(bytes) != file.md5)
    throw GF::Error(fmt::format("{0}: changed while publishing; publish again", source));
  GF::Utils::FileUtils::EnsureHaveDir(target.string());
  pack::ReplaceFileIfChanged(target.string(), bytes);
  return true;
}

}  // namespace gfapp::publish
