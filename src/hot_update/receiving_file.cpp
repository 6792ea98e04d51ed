/*
 * Writes a response body to disk and feeds the same bytes to an MD5, either from the start or
 * after a partial file's bytes. Receive opens the file lazily through Open, which picks append or
 * truncate from the response status; Complete opens it for a successful answer that had no body,
 * then closes it. The digest and kept_ are set afresh in Open, so the hash covers the kept bytes
 * first and then the received ones, in file order.
 */
#include "hot_update/receiving_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "scenix/text.h"

namespace HotUpdate {

ReceivingFile::ReceivingFile(const scenix::WebRequest& request, std::string path, std::shared_ptr<BackgroundMd5> md5,
                             std::int64_t limit, std::int64_t resumeFrom)
    : request_(request), path_(std::move(path)), md5_(std::move(md5)), limit_(limit), resumeFrom_(resumeFrom) {}

ReceivingFile::~ReceivingFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ReceivingFile::Begin() {
  // Only the count is reset here; opening waits for Receive or Complete, when the status can be
  // read.
  received_ = 0;
  return true;
}

// "Content-Range: bytes N-M/T" starting at `offset`.
bool ReceivingFile::ContinuesAt(std::int64_t offset) const {
  const std::optional<std::string> range = request_.GetResponseHeader("Content-Range");
  if (!range) return false;
  std::string_view text = scenix::TrimWhiteSpace(*range);
  if (!text.starts_with("bytes ")) return false;
  text.remove_prefix(6);
  std::int64_t start = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), start);
  // The end test comes before the dereference because a view has no terminator to stop at. For
  // "bytes 500-999/1000" and offset 500, parsing stops at "-" with start 500, which matches;
  // "bytes 0-999/1000" does not.
  return error == std::errc() && end != text.data() + text.size() && *end == '-' && start == offset;
}

bool ReceivingFile::HashKeptBytes() {
  std::FILE* kept = std::fopen(path_.c_str(), "rb");
  if (kept == nullptr) return false;
  std::vector<char> chunk(1 << 16);
  std::int64_t read = 0;
  while (read < kept_) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), kept);
    if (got == 0) break;
    md5_->Update(chunk.data(), got);
    read += static_cast<std::int64_t>(got);
  }
  std::fclose(kept);
  // A file shorter than kept_ ends the loop early and fails here, since appending to it would
  // leave the new bytes at the wrong offset.
  return read == kept_;
}

bool ReceivingFile::Open() {
  md5_->Reset();
  kept_ = 0;
  const long status = request_.responseCode();
  if (resumeFrom_ > 0 && status == 206) {
    if (!ContinuesAt(resumeFrom_)) return Fail(fmt::format("the server sent a range that does not start at {0}", resumeFrom_));
    // Set before hashing, because HashKeptBytes reads up to this count.
    kept_ = resumeFrom_;
    try {
      if (!HashKeptBytes()) return Fail("Cannot read the partial file " + path_);
    } catch (const std::exception& e) {
      return Fail("Cannot follow file " + path_ + ": " + e.what());
    }
  }
  // "wb" empties an existing partial file, which is why a 206 with the wrong start must fail
  // before this point.
  const char* mode = kept_ > 0 ? "ab" : "wb";
  file_ = std::fopen(path_.c_str(), mode);
  // The folder is made only after a first failure. An error in making it is ignored, as the second
  // fopen then fails and its errno is reported.
  if (file_ == nullptr && errno == ENOENT) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    file_ = std::fopen(path_.c_str(), mode);
  }
  if (file_ == nullptr) return Fail("Cannot create file " + path_ + ": " + std::strerror(errno));
  return true;
}

bool ReceivingFile::Receive(const char* bytes, std::size_t size) {
  if (file_ == nullptr && !Open()) return false;
  received_ += static_cast<std::int64_t>(size);
  // Checked before writing, so the excess never reaches the file: with a limit of 1000 and 600
  // bytes kept, a total of 401 received bytes fails.
  if (limit_ > 0 && kept_ + received_ > limit_ && request_.responseCode() < 400)
    return Fail(fmt::format("more bytes than the listed size of {0}", limit_));
  if (std::fwrite(bytes, 1, size, file_) != size) return Fail("Cannot write file " + path_ + ": " + std::strerror(errno));
  // Runs inside the transfer's C callback, which no exception may cross.
  try {
    md5_->Update(bytes, size);
  } catch (const std::exception& e) {
    return Fail("Cannot follow file " + path_ + ": " + e.what());
  }
  return true;
}

bool ReceivingFile::Complete() {
  // An answer without a body (an empty file) still makes the file; no answer at all leaves the
  // partial file as it was.
  const long status = request_.responseCode();
  if (file_ == nullptr && status >= 200 && status < 300 && !Open()) return false;
  if (file_ == nullptr) return true;
  // fclose flushes buffered data, so a full disk may show only here. The pointer is cleared before
  // the result is tested, or the destructor would close the file again.
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed) return Fail("Cannot write file " + path_ + ": " + std::strerror(errno));
  return true;
}

}  // namespace HotUpdate
