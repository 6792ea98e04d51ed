#pragma once
// File-system helpers shared by the FileUtils sources: whole-file reads and writes with the host's errors,
// file listings, and the name rules (extension from the last dot) the utilities agree on.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_utils.h"

namespace GF::Utils::fsutil {

// Owns a file descriptor; closes it on every path out of a read or write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor();
  int get() const { return fd_; }
  // Answers close()'s result: some file systems report a failed write only there.
  int Close();

 private:
  int fd_;
};

// Opens an existing file for reading; raises the errors of ThrowIoError.
FileDescriptor OpenForReading(const std::string& path);
// Reads up to `size` bytes; 0 at the end of the file. `path` names the file in errors.
size_t ReadSome(const FileDescriptor& fd, void* buffer, size_t size, const std::string& path);

// Raises GF::NotFoundError for ENOENT/ENOTDIR, GF::Error otherwise: "<action> '<path>': <reason>".
[[noreturn]] void ThrowIoError(std::string_view action, const std::string& path, int errnum);
[[noreturn]] void ThrowIoError(std::string_view action, const std::string& path, const std::error_code& ec);

Bytes ReadFileBytes(const std::string& path);
std::string ReadFileText(const std::string& path);
// Creates or truncates the file and writes exactly these bytes.
void WriteWholeFile(const std::string& path, const void* data, size_t size);
// Copies one file, replacing the destination.
void CopyOneFile(const std::string& from, const std::string& to);

// Something that exists and is not a directory (the usual meaning of "the file exists").
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
void CreateDirectories(const std::filesystem::path& dir);
void RemoveTree(const std::filesystem::path& path);

// The direct entries of a folder, in listing order. Links to folders are kept apart: walks do not follow
// them, so a walk never leaves the tree (nor deletes through a link).
struct DirectoryListing {
  std::vector<std::filesystem::path> files;  // everything that is not a folder (links to files included)
  std::vector<std::filesystem::path> folders;
  std::vector<std::filesystem::path> folderLinks;
};
DirectoryListing ListDirectory(const std::filesystem::path& dir);

// Every file under `root`, all levels, as paths relative to `root`, in listing order (links to folders are
// not followed).
std::vector<std::filesystem::path> ListFilesRecursive(const std::filesystem::path& root);

// Absolute, with "." and ".." resolved lexically and no trailing separator (except for the root).
std::filesystem::path FullPath(const std::filesystem::path& path);

// The last component of a path written with "/" or "\\" separators.
std::string_view FileNameOf(std::string_view path);
// From the last "." of the file name on; "" when there is none or the dot ends the name.
std::string_view ExtensionOf(std::string_view fileName);
// The file name up to its last ".".
std::string_view NameWithoutExtension(std::string_view fileName);

}  // namespace GF::Utils::fsutil
