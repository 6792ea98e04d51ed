#include "hot_update/download_task.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "files/common.h"
#include "files/file_utils.h"
#include "scenix/log.h"

namespace HotUpdate {
namespace {

using scenix::Log;

std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

std::int64_t Now() { return Clock() ? Clock()() : GF::Utils::Common::GetTimestamp(); }

void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// True when `path` is a file whose MD5 text is `md5` exactly; otherwise logs why. `digest` is asked
// only for a file that exists.
bool CheckWritten(const std::string& path, const std::string& md5, const std::function<std::string()>& digest) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("Write file failed: {0}, file not found", path);
    return false;
  }
  if (digest() != md5) {
    Log::Error("Write file failed: {0}, md5 not match", path);
    return false;
  }
  return true;
}

// The file handler for `path`, whose written bytes feed `md5` (from the start again whenever the file
// is truncated).
std::shared_ptr<scenix::DownloadHandlerFile> HashingFileHandler(const std::string& path,
                                                                 const std::shared_ptr<BackgroundMd5>& md5) {
  scenix::FileWriteObserver observer;
  observer.restarted = [md5] { md5->Reset(); };
  observer.written = [md5](const char* bytes, std::size_t size) { md5->Update(bytes, size); };
  return std::make_shared<scenix::DownloadHandlerFile>(path, std::move(observer));
}

}  // namespace

DownloadTask::DownloadTask(FileVersion remoteFile, std::string writeTo)
    : RemoteFile(std::move(remoteFile)), WriteTo(std::move(writeTo)) {}

void DownloadTask::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

scenix::Routine DownloadTask::Start(std::function<void(std::int64_t)> progress) {
  if (!progress) progress = [](std::int64_t) {};
  std::int64_t lastReported = 0;
  Log::Error("{0}", "开始动态下载: [" + RemoteFile.Url + "]");
  Request = scenix::WebRequest::Get(RemoteFile.Url);
  _received = std::make_shared<BackgroundMd5>();
  Request->downloadHandler = HashingFileHandler(TemporaryPathOf(WriteTo), _received);
  Request->SendWebRequest();
  std::int64_t lastGrowth = Now();
  while (true) {
    if (Request->isDone()) {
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
      DownloadedSize = static_cast<std::int64_t>(static_cast<double>(RemoteFile.Size) * fraction);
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
      RemoveQuietly(TemporaryPathOf(WriteTo));
      IsDone = true;
      co_return;
    }
    co_yield nullptr;
  }
}

void DownloadTask::Settle() {
  const std::string received = TemporaryPathOf(WriteTo);
  if (Request->result() != scenix::WebRequest::Result::Success) {
    std::string error = Request->error();
    Fail(error.empty() ? fmt::format("http error: {0}", Request->responseCode()) : error);
    RemoveQuietly(received);
    return;
  }
  Success = CheckReceived(received);
  if (Success) {
    std::error_code error;
    std::filesystem::rename(received, WriteTo, error);
    if (error) {
      Success = false;
      Log::Error("Write file failed: {0}, {1}", WriteTo, error.message());
    }
  }
  if (!Success) RemoveQuietly(received);
  Log::Error("{0}", "动态下载: [" + RemoteFile.Url + "] 完成，" + (Success ? "True" : "False"));
}

void DownloadTask::Fail(std::string error) {
  Error = std::move(error);
  Log::Error("{0}", "UpdateRes failed: " + RemoteFile.Url + " err: " + Error);
}

bool DownloadTask::CheckReceived(const std::string& received) {
  return CheckWritten(received, RemoteFile.MD5, [this] { return _received->Finish(); });
}

bool DownloadTask::CheckFile(const std::string& writeTo, const std::string& md5) {
  return CheckWritten(writeTo, md5, [&writeTo] { return GF::Utils::FileUtils::md5file(writeTo); });
}

bool DownloadTask::WriteFile(const std::string& writeTo, const std::vector<std::uint8_t>& data,
                             const std::string& md5) {
  GF::Utils::FileUtils::WriteFile(writeTo, data, false);
  return CheckFile(writeTo, md5);
}

}  // namespace HotUpdate
