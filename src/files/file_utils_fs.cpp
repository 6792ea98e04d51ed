/*
 * Wraps POSIX calls and std::filesystem so that failures leave as exceptions carrying the action,
 * the path and the system's reason. Reads go from OpenForReading through ReadSome, with
 * FileDescriptor closing the handle on each exit; writes finish with an explicit Close so its
 * result can be checked. Folder walks build on ListDirectory, which sorts entries into three
 * groups, and ListFilesRecursive descends only into real folders. The two existence tests differ:
 * they answer false on errors instead of raising. The name helpers at the end work on text alone
 * and return views into the caller's characters.
 */
#include "files/file_utils_fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "files/errors.h"

namespace fs = std::filesystem;

namespace GF::Utils::fsutil {
namespace {

// Buffer is Bytes or std::string, so text and binary reads share one loop without a second copy.
template <class Buffer>
Buffer ReadWhole(const std::string& path) {
  const FileDescriptor fd = OpenForReading(path);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowIoError("cannot read", path, errno);
  // Opening a folder read-only succeeds, so it is turned away here with a clear reason.
  if (S_ISDIR(info.st_mode)) ThrowIoError("cannot read", path, EISDIR);
  Buffer buffer;
  // The size is a hint only: the file may grow or shrink while it is read.
  buffer.resize(static_cast<size_t>(info.st_size) + 1);
  // The extra byte lets the end be seen without growing: a 10-byte file gets 11 bytes, the first
  // read can fill 10, and the next returns 0. It also keeps the size above zero, which doubling
  // needs.
  size_t filled = 0;
  for (;;) {
    // Must come before the read: a read into zero free bytes returns 0 and would pass for the end
    // of the file.
    if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
    const size_t n = ReadSome(fd, buffer.data() + filled, buffer.size() - filled, path);
    if (n == 0) break;
    filled += n;
  }
  buffer.resize(filled);
  return buffer;
}

}  // namespace

// A moved-from or already closed object holds -1 and closes nothing.
FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::Close() {
  const int result = ::close(fd_);
  // Cleared even if close() failed, so the destructor cannot close a number that may since belong
  // to another file. errno stays intact for the caller.
  fd_ = -1;
  return result;
}

FileDescriptor OpenForReading(const std::string& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) ThrowIoError("cannot open", path, errno);
  return fd;
}

// Retries when a signal interrupts the call. Fewer bytes than asked is a normal result, so callers
// loop until 0.
size_t ReadSome(const FileDescriptor& fd, void* buffer, size_t size, const std::string& path) {
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowIoError("cannot read", path, errno);
  }
}

void ThrowIoError(std::string_view action, const std::string& path, int errnum) {
  const std::string message = fmt::format("{0} '{1}': {2}", action, path, std::strerror(errnum));
  if (errnum == ENOENT || errnum == ENOTDIR) throw NotFoundError(message);
  throw Error(message);
}

void ThrowIoError(std::string_view action, const std::string& path, const std::error_code& ec) {
  // On POSIX both categories carry errno values, so the other overload can tell a missing path
  // from other failures. It does not return.
  if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
    ThrowIoError(action, path, ec.value());
  }
  throw Error(fmt::format("{0} '{1}': {2}", action, path, ec.message()));
}

Bytes ReadFileBytes(const std::string& path) { return ReadWhole<Bytes>(path); }

std::string ReadFileText(const std::string& path) { return ReadWhole<std::string>(path); }

void WriteWholeFile(const std::string& path, const void* data, size_t size) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) ThrowIoError("cannot create", path, errno);
  const auto* bytes = static_cast<const char*>(data);
  size_t written = 0;
  while (written < size) {
    // write() may accept only part of the data; the loop resumes after the bytes already taken.
    const ssize_t n = ::write(fd.get(), bytes + written, size - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIoError("cannot write", path, errno);
    }
    written += static_cast<size_t>(n);
  }
  if (fd.Close() != 0) ThrowIoError("cannot write", path, errno);
}

void CopyOneFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) ThrowIoError(fmt::format("cannot copy to '{0}' from", to), from, ec);
}

// Follows links, so a dangling link counts as absent, as does a path whose status cannot be read.
bool FileExists(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void CreateDirectories(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) ThrowIoError("cannot create folder", dir.string(), ec);
}

// A path that is already gone is not an error, and links inside the tree are removed without being
// followed.
void RemoveTree(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) ThrowIoError("cannot delete", path.string(), ec);
}

DirectoryListing ListDirectory(const fs::path& dir) {
  DirectoryListing listing;
  std::error_code ec;
  // An error from opening or advancing ends the loop and is raised below, so a partial listing is
  // never returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;  // an entry that vanished or a dangling link is listed as a file
    // is_directory follows links, so a link to a folder gets past this test and needs the
    // is_symlink check next.
    if (!it->is_directory(kindError)) {
      listing.files.push_back(it->path());
    } else if (it->is_symlink(kindError)) {
      listing.folderLinks.push_back(it->path());
    } else {
      listing.folders.push_back(it->path());
    }
  }
  if (ec) ThrowIoError("cannot list", dir.string(), ec);
  return listing;
}

namespace {

// Lists a folder's own files before descending. `relative` starts empty and grows per level: "a",
// then "a/b", giving "a/b/c.txt".
void ListInto(const fs::path& root, const fs::path& relative, std::vector<fs::path>& out) {
  const DirectoryListing listing = ListDirectory(relative.empty() ? root : root / relative);
  for (const fs::path& file : listing.files) out.push_back(relative / file.filename());
  for (const fs::path& folder : listing.folders) ListInto(root, relative / folder.filename(), out);
}

}  // namespace

std::vector<fs::path> ListFilesRecursive(const fs::path& root) {
  std::vector<fs::path> out;
  ListInto(root, {}, out);
  return out;
}

fs::path FullPath(const fs::path& path) {
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec) ThrowIoError("cannot resolve", path.string(), ec);
  full = full.lexically_normal();
  // "/data/x/../y/" normalises to "/data/y/", which has no file name, so its parent "/data/y" is
  // taken. "/" has no relative part and stays.
  if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
  return full;
}

std::string_view FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "a.tar.gz" gives ".gz", ".profile" gives all of ".profile", and "name." gives "".
std::string_view ExtensionOf(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == fileName.size()) return {};
  return fileName.substr(dot);
}

// "a.tar.gz" gives "a.tar" and ".profile" gives "". "name." loses its dot although ExtensionOf
// reports no extension for it.
std::string_view NameWithoutExtension(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace GF::Utils::fsutil
