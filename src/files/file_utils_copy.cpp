// Copying lists of files and whole folders, optionally naming each copy after its content's MD5.

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_fs.h"

namespace fs = std::filesystem;

namespace GF::Utils {
namespace {

// Gives a copy used for matching only, so entries written with "/" also match names holding
// backslashes; the copying itself keeps the real path.
std::string WithForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Plain case-sensitive substring search: an empty list matches nothing, while an empty entry is
// found in every text.
bool ContainsAny(const std::string& text, const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const std::string& part) { return text.find(part) != std::string::npos; });
}

// Whole-string comparison, unlike ContainsAny: for "a.tar.gz" the entries ".gz" and "a.tar.gz"
// match, "gz" does not. An empty entry matches files without an extension.
bool NameOrExtensionListed(const fs::path& file, const std::vector<std::string>& ignores) {
  const std::string name = file.filename().string();
  const std::string_view extension = fsutil::ExtensionOf(name);
  return std::any_of(ignores.begin(), ignores.end(),
                     [&](const std::string& entry) { return entry == extension || entry == name; });
}

// Adds "." + the source's MD5 to `destination` when asked. Answers false when an identical copy is
// already there under that name.
bool NeedsCopy(const std::string& source, std::string& destination, bool addMD5Extension) {
  if (!addMD5Extension) return true;
  const std::string hash = FileUtils::md5file(source);
  // Changes the caller's string even when the answer is false, because CopyDir records the final
  // name either way.
  destination += "." + hash;
  // The name alone proves nothing about the bytes, so an existing copy is hashed again and
  // replaced when it differs.
  return !fsutil::FileExists(destination) || FileUtils::md5file(destination) != hash;
}

}  // namespace

// Entries may contain subfolders, which is why the containing folder is ensured for each file and
// not once for `target`.
void FileUtils::CopyFiles(const std::string& source, const std::string& target,
                          const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const std::string from = source + "/" + file;
    if (!fsutil::FileExists(from)) continue;
    const std::string to = target + "/" + file;
    EnsureHaveDir(to);
    fsutil::CopyOneFile(from, to);
  }
}

void FileUtils::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                              const std::vector<std::string>& ignores, bool addMD5Extension) {
  if (!fsutil::DirectoryExists(sourceDirName)) {
    throw NotFoundError("Source directory does not exist or could not be found: " + sourceDirName);
  }
  // Done before any filtering, so a folder whose files are all ignored still appears, empty, in
  // the copy.
  fsutil::CreateDirectories(destDirName);
  // Links to folders are not followed, so the copy stays finite.
  const fsutil::DirectoryListing listing = fsutil::ListDirectory(sourceDirName);

  for (const fs::path& file : listing.files) {
    // The absolute path is tested, so an entry that matches a folder above the source excludes
    // every file.
    if (ContainsAny(WithForwardSlashes(fsutil::FullPath(file).string()), ignores)) continue;
    std::string destination = (fs::path(destDirName) / file.filename()).string();
    if (NeedsCopy(file.string(), destination, addMD5Extension)) fsutil::CopyOneFile(file.string(), destination);
  }
  for (const fs::path& folder : listing.folders) {
    DirectoryCopy(folder.string(), (fs::path(destDirName) / folder.filename()).string(), ignores,
                  addMD5Extension);
  }
}

void FileUtils::CopyDir(const std::string& source, const std::string& target,
                        const std::vector<std::string>& ignores, bool addMD5Extension) {
  // Destinations are the source's relative paths under `target`, so a trailing separator on either
  // folder changes nothing.
  std::unordered_set<std::string> copied;
  // The list is complete before the first copy, so files created by this loop are not visited even
  // if `target` lies inside `source`.
  for (const fs::path& relative : fsutil::ListFilesRecursive(source)) {
    if (NameOrExtensionListed(relative, ignores)) continue;
    const std::string from = (fs::path(source) / relative).string();
    std::string destination = (fs::path(target) / relative).string();
    if (NeedsCopy(from, destination, addMD5Extension)) {
      EnsureHaveDir(destination);
      fsutil::CopyOneFile(from, destination);
    }
    // Recorded also when the copy was skipped as identical; otherwise the loop below would delete
    // it.
    copied.insert(std::move(destination));
  }
  // Without this check, listing a target that was never created would raise an error.
  if (!fsutil::DirectoryExists(target)) return;
  for (const fs::path& relative : fsutil::ListFilesRecursive(target)) {
    // Built exactly like `destination` above so that the strings compare equal. With MD5 names,
    // changed content yields a new name, and the copy under the old hash is deleted here.
    const std::string existing = (fs::path(target) / relative).string();
    if (copied.count(existing) != 0) continue;
    std::error_code ec;
    fs::remove(existing, ec);
    if (ec) fsutil::ThrowIoError("cannot delete", existing, ec);
  }
}

}  // namespace GF::Utils
