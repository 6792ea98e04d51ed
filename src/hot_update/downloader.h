#pragma once
// Downloader: a batch of files fetched into the writable copy, at most MaxDownload at a time and at most
// one new start per frame, each checked by MD5; failed files are retried in further passes, one second
// apart, until a pass has no failures. Own it with std::shared_ptr: its routines keep it alive.
//
// A transfer gives its slot back as soon as its request has completed: the batch sees that before the
// file's own routine does its bookkeeping, so the next file starts in the first frame after the end.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hot_update/file_version.h"
#include "scenix/routine.h"

namespace HotUpdate {

class DownloadTask;

class Downloader : public std::enable_shared_from_this<Downloader> {
 public:
  using Progress = std::function<void(Downloader&)>;

  Downloader(std::int32_t maxDownload, std::string writePrefix);
  Downloader(std::int32_t maxDownload, std::vector<FileVersion> files, Progress progress, std::string writePrefix);

  std::int32_t MaxDownload;
  std::deque<FileVersion> Files;  // waiting to start; taken from the front
  std::string WritePrefix;         // folder under the writable root; "" for the root itself
  std::int32_t TotalCount = 0;
  std::int32_t FinishedCount = 0;
  std::int64_t TotalSize = 0;
  std::int64_t FinishedSize = 0;

  void OnFileDownloaded(std::function<void(std::string)> cb) { _onFileDownloaded = std::move(cb); }
  void OnFileProgress(std::function<void(std::string, float)> cb) { _onFileProgress = std::move(cb); }
  // Appends; an entry with a Priority above 0 re-sorts the waiting files by Priority, smaller first.
  void AddTask(FileVersion fileVersion);
  void SetMaxDownload(std::int32_t maxDownload) { MaxDownload = maxDownload; }
  std::int32_t Downloading() const { return _downloading; }

  // Runs the batch. A daemon batch never ends: once idle it looks for added files every second.
  scenix::Routine Start(bool isDaemon);
  // One file from its start to the batch's bookkeeping; failures go to `failedFiles`.
  scenix::Routine DownloadFile(FileVersion remoteFile, std::shared_ptr<std::vector<FileVersion>> failedFiles);

  // A progress callback that passes the batch's progress to Main.SetLoadingPercent (and so to the
  // scripts' GlobalLoadingPercent).
  static void ReportLoadingPercent(Downloader& downloader);

 private:
  void BeginPass();
  // Frees the slots of transfers whose requests have completed.
  void ReleaseEndedTransfers();
  void ReleaseSlot(const std::shared_ptr<DownloadTask>& task);

  std::int32_t _downloading = 0;
  std::vector<std::shared_ptr<DownloadTask>> _holdingSlots;
  std::int32_t _unsettled = 0;  // files started and not yet through their bookkeeping
  Progress _progress;
  std::function<void(std::string)> _onFileDownloaded;
  std::function<void(std::string, float)> _onFileProgress;
  std::shared_ptr<std::vector<FileVersion>> _failed;
};

}  // namespace HotUpdate
