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

}  // namespace

DownloadTask::DownloadTask(FileVersion remoteFile, std::string writeTo)
    : RemoteFile(std::move(remoteFile)), WriteTo(std::move(writeTo)) {}

void DownloadTask::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

scenix::Routine DownloadTask::Start(std::function<void(std::int64_t)> progress) {
  if (!progress) progress = [](std::int64_t) {};
  std::int64_t lastReported = 0;
  Log::Error("{0}", "开始动态下载: [" + RemoteFile.Url + "]");
  Request = scenix::WebRequest::Get(RemoteFile.Url);
  Request->downloadHandler = std::make_shared<scenix::DownloadHandlerFile>(TemporaryPathOf(WriteTo));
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
  Success = CheckFile(received, RemoteFile.MD5);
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

bool DownloadTask::CheckFile(const std::string& writeTo, const std::string& md5) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(writeTo, error)) {
    Log::Error("Write file failed: {0}, file not found", writeTo);
    return false;
  }
  if (GF::Utils::FileUtils::md5file(writeTo) != md5) {
    Log::Error("Write file failed: {0}, md5 not match", writeTo);
    return false;
  }
  return true;
}

bool DownloadTask::WriteFile(const std::string& writeTo, const std::vector<std::uint8_t>& data,
                             const std::string& md5) {
  GF::Utils::FileUtils::WriteFile(writeTo, data, false);
  return CheckFile(writeTo, md5);
}

}  // namespace HotUpdate
