// Reading, writing and deleting single files and folders.

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include <scenix/log.h>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_fs.h"
#include "files/text_encoding.h"

namespace fs = std::filesystem;

namespace GF::Utils {
namespace {

// Shared by both public writers. The folder comes first because creating a file does not create
// its parents. Empty data stays empty even with `compress`, and GetFileText reads such a file back
// as "".
void WriteContent(const std::string& path, std::string_view data, bool compress) {
  FileUtils::EnsureHaveDir(path);
  if (compress) {
    const Bytes packed = FileUtils::Zip(data);
    fsutil::WriteWholeFile(path, packed.data(), packed.size());
  } else {
    fsutil::WriteWholeFile(path, data.data(), data.size());
  }
}

}  // namespace

// The existence test turns a missing file, or a folder of that name, into "" where the read would
// raise.
std::string FileUtils::GetFileText(const std::string& path) {
  if (!fsutil::FileExists(path)) return "";
  return DecodeTextWithByteOrderMark(fsutil::ReadFileText(path));
}

std::string FileUtils::GetFileText(const std::string& path, bool compress) {
  if (!compress) return GetFileText(path);
  if (!fsutil::FileExists(path)) return "";
  // Decompressed text is returned as Unzip delivers it, without the byte-order-mark decoding of
  // the plain branch.
  return Unzip(fsutil::ReadFileBytes(path));
}

// "a/b/c.txt" creates "a/b", while a bare "c.txt" has no parent and needs nothing. With a trailing
// slash, "a/b/" has the parent "a/b", so that folder is created.
void FileUtils::EnsureHaveDir(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fsutil::DirectoryExists(parent.string())) fsutil::CreateDirectories(parent);
}

void FileUtils::DeleteFile(const std::string& path) {
  // A folder of that name is not a file: it is left alone, as when nothing exists there.
  if (!fsutil::FileExists(path)) return;
  // If the file disappears after the test above, remove reports no error and the call still
  // succeeds.
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) fsutil::ThrowIoError("cannot delete", path, ec);
}

void FileUtils::DeleteDir(const std::string& path) {
  if (fsutil::DirectoryExists(path)) fsutil::RemoveTree(path);
}

// Removes the folder itself as well; EmptyDir creates it again, and ClearFiles never removes it.
void FileUtils::ClearDir(const std::string& path) { DeleteDir(path); }

void FileUtils::EmptyDir(const std::string& path) {
  DeleteDir(path);
  fsutil::CreateDirectories(path);
}

void FileUtils::ClearFiles(const std::string& path) {
  if (!fsutil::DirectoryExists(path)) return;
  // A link to a folder is removed as a link; what it points to stays.
  fsutil::DirectoryListing listing = fsutil::ListDirectory(fsutil::FullPath(path));
  // fs::remove deletes a link without following it, so links to folders can go through the file
  // loop, while RemoveTree is kept for real folders.
  listing.files.insert(listing.files.end(), listing.folderLinks.begin(), listing.folderLinks.end());
  for (const fs::path& folder : listing.folders) {
    scenix::Log::Info("删除文件夹：{0}", folder.string());
    fsutil::RemoveTree(folder);
  }
  // The first failure raises and leaves the remaining entries in place; folders are already gone
  // by then.
  for (const fs::path& file : listing.files) {
    scenix::Log::Info("删除文件：{0}", file.string());
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) fsutil::ThrowIoError("cannot delete", file.string(), ec);
  }
}

// Follows links, so a link reports its target's size.
int64_t FileUtils::fileSize(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) fsutil::ThrowIoError("cannot find file", file, errno);
  // A folder is reported as ENOENT so that callers get NotFoundError, just as for a missing file.
  if (S_ISDIR(info.st_mode)) fsutil::ThrowIoError("cannot find file", file, ENOENT);
  return static_cast<int64_t>(info.st_size);
}

void FileUtils::WriteFile(const std::string& path, const Bytes& bytes, bool compress) {
  // Only views the bytes as characters; nothing is copied or converted.
  WriteContent(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), compress);
}

void FileUtils::WriteTextFile(const std::string& path, std::string_view content, bool compress) {
  WriteContent(path, content, compress);
}

// Goes through WriteFile, so the destination folder is created and an existing file replaced. The
// whole source is held in memory meanwhile.
void FileUtils::CopyFile(const std::string& from, const std::string& to, const std::string& name) {
  const std::string source = from + name;
  if (!fsutil::FileExists(source)) return;
  WriteFile(to + name, fsutil::ReadFileBytes(source), false);
}

}  // namespace GF::Utils
