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

bool PresentWithSize(const fs::path& file, std::int64_t size) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  const std::uintmax_t actual = fs::file_size(file, error);
  return !error && actual == static_cast<std::uintmax_t>(size);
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
  if (PresentWithSize(target, file.size)) return false;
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
