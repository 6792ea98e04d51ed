/*
 * Gives random access to bundle bytes that start at some offset in a file or a string.
 * OpenBundleSource picks the kind: a path claimed by the installed package reader is read whole
 * into memory, while other paths are opened as files and read on demand. Both kinds add the start
 * offset themselves and check each read against the bytes after it.
 */
#include "scenix/bundle_source.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace scenix {
namespace {

// A local static is built on first use, so a reader can be installed even during static
// initialization.
PackageReader& InstalledPackageReader() {
  static PackageReader reader;
  return reader;
}

// Owns the descriptor and closes it when destroyed; a copy would close it a second time, hence the
// deleted copies.
class FileSource final : public BundleSource {
 public:
  FileSource(int fd, std::uint64_t start, std::uint64_t size) : fd_(fd), start_(start), size_(size) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t size() const override { return size_; }

  bool Read(std::uint64_t offset, std::size_t length, char* out) override {
    if (offset > size_ || length > size_ - offset) return false;
    std::uint64_t at = start_ + offset;
    // pread may return fewer bytes than asked, so the loop goes on until the whole length has
    // arrived.
    while (length > 0) {
      const ssize_t n = ::pread(fd_, out, length, static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;  // an error, or the file shrank under us
      out += n;
      at += static_cast<std::uint64_t>(n);
      length -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t start_;
  std::uint64_t size_;
};

class MemorySource final : public BundleSource {
 public:
  MemorySource(std::string bytes, std::uint64_t start) : bytes_(std::move(bytes)), start_(start) {}

  // Cannot wrap, because MemoryBundleSource refuses a start past the end of the bytes.
  std::uint64_t size() const override { return bytes_.size() - start_; }

  bool Read(std::uint64_t offset, std::size_t length, char* out) override {
    if (offset > size() || length > size() - offset) return false;
    std::memcpy(out, bytes_.data() + start_ + offset, length);
    return true;
  }

 private:
  std::string bytes_;
  std::uint64_t start_;
};

std::string BeyondEnd(std::uint64_t offset, std::uint64_t size) {
  return fmt::format("the offset {0} lies past the end of the file ({1} bytes)", offset, size);
}

}  // namespace

void SetPackageReader(PackageReader reader) { InstalledPackageReader() = std::move(reader); }

std::unique_ptr<BundleSource> OpenBundleSource(const std::string& path, std::uint64_t offset, std::string& error) {
  const PackageReader& package = InstalledPackageReader();
  if (package.isPackagePath && package.read && package.isPackagePath(path)) {
    std::optional<std::string> bytes = package.read(path);
    if (!bytes) {
      error = "no such file in the package";
      return nullptr;
    }
    return MemoryBundleSource(std::move(*bytes), offset, error);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  // Opening a directory for reading can succeed, so the kind of file is checked here. Until
  // FileSource takes over the descriptor, an early return has to close it.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  // An offset equal to the file size passes and gives an empty source, which ReadBundleTable then
  // rejects as too short.
  if (offset > fileSize) {
    error = BeyondEnd(offset, fileSize);
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileSource>(fd, offset, fileSize - offset);
}

std::unique_ptr<BundleSource> MemoryBundleSource(std::string bytes, std::uint64_t offset, std::string& error) {
  if (offset > bytes.size()) {
    error = BeyondEnd(offset, bytes.size());
    return nullptr;
  }
  return std::make_unique<MemorySource>(std::move(bytes), offset);
}

}  // namespace scenix
