#include "hot_update/download_task.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/file_utils.h"
#include "hot_update/partial_download.h"
#include "hot_update/receiving_file.h"
#include "scenix/log.h"

namespace HotUpdate {
namespace {

using scenix::Log;

// The function-local static is built on first use, so a clock can be set at any time. While it is
// empty, Now reads the real timestamp.
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// "" when `path` is a file whose MD5 text is `md5` exactly; otherwise logs why and answers it. `digest`
// is asked only for a file that exists.
std::string CheckWritten(const std::string& path, const std::string& md5, const std::function<std::string()>& digest) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("Write file failed: {0}, file not found", path);
    return "file not found";
  }
  // Asked for only after the file is known to exist, since `digest` may read the whole file or
  // finish the running hash. The comparison is exact, letter case of the hex digits included.
  const std::string actual = digest();
  if (actual != md5) {
    Log::Error("Write file failed: {0}, md5 not match", path);
    return fmt::format("md5 not match (listed {0}, received {1})", md5, actual.empty() ? "unreadable" : actual);
  }
  return "";
}

}  // namespace

// The stall test counts real seconds, as the transfer itself does: a stepped game clock (--step under
// --unlimited runs many game seconds per real one) would time out transfers that are progressing.
std::int64_t DownloadTask::Now() {
  if (Clock()) return Clock()();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DownloadTask::DownloadTask(FileVersion remoteFile, std::string writeTo, std::string receiveTo)
    : RemoteFile(std::move(remoteFile)), WriteTo(std::move(writeTo)), ReceiveTo(std::move(receiveTo)) {}

void DownloadTask::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

scenix::Routine DownloadTask::Start(std::function<void(std::int64_t)> progress) {
  if (!progress) progress = [](std::int64_t) {};
  if (RemoteFile.Patch) {
    auto why = std::make_shared<std::string>();
    SCENIX_YIELD_FROM(TryPatch(why));
    if (why->empty()) {
      IsDone = true;
      Success = true;
      progress(RemoteFile.Size - DownloadedSize);
      DownloadedSize = RemoteFile.Size;
      co_return;
    }
    Log::Warning("Patch of {0} not used, fetching the whole file: {1}", RemoteFile.Name, *why);
  }
  std::int64_t lastReported = 0;
  Log::Error("{0}", "开始动态下载: [" + RemoteFile.Url + "]");
  Request = scenix::WebRequest::Get(RemoteFile.Url);
  // The listed size bounds the file (ReceivingFile); the request's own bound must not cut a larger one.
  if (RemoteFile.Size > 0)
    Request->SetMaxBodySize(std::max(static_cast<std::uint64_t>(RemoteFile.Size), Request->maxBodySize()));
  _received = std::make_shared<BackgroundMd5>();
  std::string validator;
  const std::int64_t resumeFrom = PartialDownload::Resumable(ReceiveTo, RemoteFile.Size, validator);
  if (resumeFrom > 0) PartialDownload::AskForTheRest(*Request, resumeFrom, validator);
  auto receiving = std::make_shared<ReceivingFile>(*Request, ReceiveTo, _received, RemoteFile.Size, resumeFrom);
  Request->downloadHandler = receiving;
  Request->SendWebRequest();
  std::int64_t lastGrowth = Now();
  while (true) {
    if (Request->isDone()) {
      // The digest of the last pieces may still be on the hashing thread: wait for it over frames
      // rather than holding this one.
      while (Request->result() == scenix::WebRequest::Result::Success && !_received->IsReady()) co_yield nullptr;
      IsDone = true;
      progress(RemoteFile.Size - DownloadedSize);
      DownloadedSize = RemoteFile.Size;
      Settle();
      Request->Dispose();
      co_return;
    }
    std::int64_t now = Now();
    float fraction = Request->downloadProgress();
    if (fraction > 0) {
      // A resumed transfer's fraction is of the rest; the bytes kept count as received.
      const std::int64_t kept = receiving->kept();
      DownloadedSize = kept + static_cast<std::int64_t>(static_cast<double>(RemoteFile.Size - kept) * fraction);
      if (DownloadedSize > lastReported) {
        progress(DownloadedSize - lastReported);
        lastGrowth = now;
        lastReported = DownloadedSize;
      }
    }
    if (now - lastGrowth > DownloadTimeout) {
      Log::Error("{0}", "UpdateRes failed: " + RemoteFile.Url + " err: timeout");
      Request->Abort();
      Request->Dispose();
      PartialDownload::Keep(ReceiveTo, *Request);
      IsDone = true;
      co_return;
    }
    co_yield nullptr;
  }
}

void DownloadTask::Settle() {
  if (Request->result() != scenix::WebRequest::Result::Success) {
    std::string error = Request->error();
    Fail(error.empty() ? fmt::format("http error: {0}", Request->responseCode()) : error);
    // Only a transfer that broke off is worth continuing; an error answer or a refused body is not.
    if (Request->result() == scenix::WebRequest::Result::ConnectionError) {
      PartialDownload::Keep(ReceiveTo, *Request);
    } else {
      PartialDownload::Drop(ReceiveTo);
    }
    return;
  }
  Error = CheckReceived();
  if (Error.empty()) Error = MoveIntoPlace(ReceiveTo);
  Success = Error.empty();
  PartialDownload::Drop(ReceiveTo);
  Log::Error("{0}", "动态下载: [" + RemoteFile.Url + "] 完成，" + (Success ? "True" : "False"));
}

std::string DownloadTask::MoveIntoPlace(const std::string& received) const {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(WriteTo).parent_path(), error);
  std::filesystem::rename(received, WriteTo, error);
  if (!error) return "";
  Log::Error("Write file failed: {0}, {1}", WriteTo, error.message());
  return "cannot move into place: " + error.message();
}

void DownloadTask::Fail(std::string error) {
  Error = std::move(error);
  Log::Error("{0}", "UpdateRes failed: " + RemoteFile.Url + " err: " + Error);
}

std::string DownloadTask::CheckReceived() {
  // Uses the digest gathered during the transfer, so the file is not read again. Start has waited
  // for IsReady by now, so Finish does not hold up the frame.
  return CheckWritten(ReceiveTo, RemoteFile.MD5, [this] { return _received->Finish(); });
}

bool DownloadTask::CheckFile(const std::string& writeTo, const std::string& md5) {
  return CheckWritten(writeTo, md5, [&writeTo] { return GF::Utils::FileUtils::md5file(writeTo); }).empty();
}

bool DownloadTask::WriteFile(const std::string& writeTo, const std::vector<std::uint8_t>& data,
                             const std::string& md5) {
  GF::Utils::FileUtils::WriteFile(writeTo, data, false);
  // Reads the file back from disk, so a write that failed or fell short is noticed as a missing
  // file or a different digest.
  return CheckFile(writeTo, md5);
}

}  // namespace HotUpdate
