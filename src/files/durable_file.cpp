/*
 * Replaces files through a temporary file and recognises the temporaries that ended processes left
 * behind. WriteFileDurably keeps a fixed order: write, fsync, close, rename, then SyncFolder. The
 * process id that TemporaryNameOf puts into the name is read back by ProcessIdAfter when
 * IsStaleTemporaryName judges a file.
 */
#include "files/durable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/errors.h"

namespace GF::Utils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMarker = ".tmp-";

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal interrupted the call before it wrote a byte, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself is durable only once the folder's entry is on the disk.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TemporaryNameOf(const std::string& path) { return path + std::string(kTemporaryMarker) + std::to_string(::getpid()); }

void WriteFileDurably(const std::string& path, std::string_view bytes) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  // An error here is dropped because a folder that is still missing makes the open below fail,
  // which reports it.
  if (!folder.empty()) fs::create_directories(folder, ignored);
  const std::string temporary = TemporaryNameOf(path);
  const auto fail = [&](const char* step) {
    // Taken before unlink, which may overwrite errno.
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    throw Error("cannot " + std::string(step) + " " + path + ": " + why);
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("create a temporary file for");
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close may change errno, so the error of a failed write or fsync is kept; if only close fails,
  // its own error is reported.
  const int savedErrno = errno;
  if (::close(fd) != 0 || !written) {
    if (!written) errno = savedErrno;
    fail("write");
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) fail("replace");
  SyncFolder(folder);
}

long ProcessIdAfter(std::string_view name, std::string_view marker) {
  const size_t at = name.rfind(marker);
  if (at == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(at + marker.size());
  long pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

bool IsProcessAlive(long pid) {
  if (pid <= 0) return false;
  // Signal 0 delivers nothing and only checks the process; EPERM means it exists but may not be
  // signalled.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool IsStaleTemporaryName(std::string_view name) {
  const long pid = ProcessIdAfter(name, kTemporaryMarker);
  // A name without a process id gives 0, which IsProcessAlive calls not alive; the first test
  // keeps ordinary files from counting as stale.
  return pid > 0 && !IsProcessAlive(pid);
}

}  // namespace GF::Utils
