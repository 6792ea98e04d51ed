/*
 * Stores a response body piece by piece, in a string or through a C stream. Begin empties the
 * target, Receive appends, and Complete closes the file. Failures go through Fail, which records
 * the text and returns false. The destructor closes a file whose transfer never reached Complete.
 */
#include "scenix/web_request_handlers.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace scenix {

bool DownloadHandlerBuffer::Begin() {
  body_.clear();
  return true;
}

bool DownloadHandlerBuffer::Receive(const char* bytes, std::size_t size) {
  body_.append(bytes, size);
  return true;
}

DownloadHandlerFile::~DownloadHandlerFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool DownloadHandlerFile::Begin() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = std::fopen(path_.c_str(), "wb");
  // Other errors, such as denied access, skip the retry and are reported below.
  if (file_ == nullptr && errno == ENOENT) {
    // The folders are made only when missing: most files land in a folder that is already there.
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent to create. A folder error is ignored because the second fopen
    // then fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    file_ = std::fopen(path_.c_str(), "wb");
  }
  if (file_ == nullptr) return Fail("Cannot create file " + path_ + ": " + std::strerror(errno));
  if (observer_.restarted) observer_.restarted();
  return true;
}

bool DownloadHandlerFile::Receive(const char* bytes, std::size_t size) {
  if (file_ == nullptr) return Fail("File " + path_ + " is not open");
  if (std::fwrite(bytes, 1, size, file_) != size)
    return Fail("Cannot write file " + path_ + ": " + std::strerror(errno));
  if (!observer_.written) return true;
  // Runs inside the transfer's C callback, which no exception may cross.
  try {
    observer_.written(bytes, size);
  } catch (const std::exception& e) {
    return Fail("Cannot follow file " + path_ + ": " + e.what());
  }
  return true;
}

bool DownloadHandlerFile::Complete() {
  if (file_ == nullptr) return true;
  // fclose flushes buffered bytes, so a full disk may show only here.
  bool closed = std::fclose(file_) == 0;
  // Cleared even after a failed close, since the stream must not be closed twice.
  file_ = nullptr;
  if (!closed) return Fail("Cannot write file " + path_ + ": " + std::strerror(errno));
  return true;
}

}  // namespace scenix
