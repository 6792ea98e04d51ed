// ZIP archives of folders and the rule for files that archives leave out.

#include <array>
#include <ctime>
#include <filesystem>
#include <vector>

#include "files/file_utils.h"
#include "files/file_utils_fs.h"
#include "files/file_utils_zip_writer.h"

namespace fs = std::filesystem;

namespace GF::Utils {
namespace {

// Editor and build leftovers, matched anywhere in the path (".rb" also catches longer extensions).
constexpr std::array<std::string_view, 5> kIgnoredParts = {".idea", ".meta", ".vscode", ".rb", ".iml"};

// The file system's hidden attribute: on this platform, a name that begins with ".".
bool IsHidden(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return false;
  return fsutil::FullPath(path).filename().string().starts_with('.');
}

bool IsInArchiveSet(const std::string& path) {
  return path.find("release.zip") != std::string::npos || path.find("develop.zip") != std::string::npos;
}

// The files under `folder`, relative to it, without the archive itself (it may lie inside). Listed before
// the old archive is deleted, so a folder that cannot be read costs nothing.
std::vector<fs::path> FilesToArchive(const std::string& folder, const std::string& archive) {
  std::vector<fs::path> files = fsutil::ListFilesRecursive(folder);
  const fs::path archivePath = fsutil::FullPath(archive);
  std::erase_if(files, [&](const fs::path& relative) { return fsutil::FullPath(folder / relative) == archivePath; });
  return files;
}

}  // namespace

bool FileUtils::IsIgnoreFile(const std::string& path) {
  if (path.starts_with('.')) return true;
  for (const std::string_view part : kIgnoredParts) {
    if (path.find(part) != std::string::npos) return true;
  }
  return IsHidden(path);
}

void FileUtils::PackZip(const std::string& source, const std::string& target) {
  const std::vector<fs::path> files = FilesToArchive(source, target);
  DeleteFile(target);
  ZipWriter writer(target);
  for (const fs::path& relative : files) {
    const fs::path file = fs::path(source) / relative;
    // The test runs on the full path, so a relative `source` such as "./x" does not hide everything.
    if (IsIgnoreFile(fsutil::FullPath(file).string())) continue;
    writer.AddFile(relative.generic_string(), file.string(), {});
  }
  writer.Close();
}

void FileUtils::ZipFolder(const std::string& targetDir, const std::string& zipFile) {
  const std::vector<fs::path> files = FilesToArchive(targetDir, zipFile);
  DeleteFile(zipFile);
  ZipWriter writer(zipFile);
  const ZipWriter::EntryOptions options{.deflateLevel = 6, .modified = std::time(nullptr)};
  for (const fs::path& relative : files) {
    const fs::path file = fs::path(targetDir) / relative;
    if (IsInArchiveSet(fsutil::FullPath(file).string())) continue;
    writer.AddFile(relative.generic_string(), file.string(), options);
  }
  writer.Close();
}

}  // namespace GF::Utils
