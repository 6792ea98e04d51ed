/*
 * Lets a broken-off download go on where it stopped. Keep runs after the failed transfer and
 * stores the server's validator beside the file; on the next attempt Resumable returns the offset
 * and validator, which AskForTheRest puts into the request before it is sent. Neither file is of
 * use alone, so Drop removes both.
 */
#include "hot_update/partial_download.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "files/durable_file.h"
#include "files/file_utils.h"
#include "scenix/text.h"
#include "scenix/web_request.h"

namespace HotUpdate {
namespace {

namespace fs = std::filesystem;

// A weak ETag cannot guard a range (If-Range compares strongly); Last-Modified then serves.
std::optional<std::string> ValidatorOf(const scenix::WebRequest& request) {
  if (auto etag = request.GetResponseHeader("ETag"); etag && !etag->empty() && !etag->starts_with("W/")) return etag;
  if (auto modified = request.GetResponseHeader("Last-Modified"); modified && !modified->empty()) return modified;
  return std::nullopt;
}

}  // namespace

std::int64_t PartialDownload::Resumable(const std::string& path, std::int64_t listedSize, std::string& validator) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return 0;
  const std::string validatorFile = path + ValidatorSuffix;
  const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
  // For a listed size of 1000, 400 bytes are continued, while 0 or 1000 bytes are dropped and
  // fetched afresh.
  if (!error && size > 0 && size < listedSize && fs::is_regular_file(validatorFile, error)) {
    validator = std::string(scenix::TrimWhiteSpace(GF::Utils::FileUtils::GetFileText(validatorFile)));
    if (!validator.empty()) return size;
  }
  Drop(path);
  return 0;
}

void PartialDownload::AskForTheRest(scenix::WebRequest& request, std::int64_t offset, const std::string& validator) {
  // Offsets count from 0, so 400 kept bytes are 0 to 399 and the request asks for "bytes=400-".
  request.SetRequestHeader("Range", "bytes=" + std::to_string(offset) + "-");
  request.SetRequestHeader("If-Range", validator);
}

void PartialDownload::Keep(const std::string& path, const scenix::WebRequest& request) {
  if (request.responseCode() == 0) return;
  // A status such as 404 counts as no validator, so the partial file is dropped.
  const std::optional<std::string> validator = request.responseCode() < 300 ? ValidatorOf(request) : std::nullopt;
  std::error_code error;
  if (!validator || !fs::is_regular_file(path, error)) {
    Drop(path);
    return;
  }
  try {
    GF::Utils::WriteFileDurably(path + ValidatorSuffix, *validator);
  } catch (const std::exception&) {
    Drop(path);
  }
}

void PartialDownload::Drop(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  fs::remove(path + ValidatorSuffix, ignored);
}

}  // namespace HotUpdate
