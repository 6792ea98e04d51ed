/*
 * Works through a queue of listed files in passes, with a limited number of transfers at once and
 * one coroutine per file. Start takes files from the front of the queue; DownloadFile settles each
 * into the finished count or the pass's failed list, which becomes the next queue. Two counters
 * with different ends steer this: _downloading counts occupied transfer slots, _unsettled the
 * files whose routine has yet to finish, so a slot can be reused while its last file is still
 * being checked.
 */
#include "hot_update/downloader.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "files/res_path_mgr.h"
#include "hot_update/download_task.h"
#include "hot_update/listed_path.h"
#include "hot_update/update_staging.h"
#include "scenix/log.h"
#include "shell/co_util.h"
#include "shell/main.h"

namespace HotUpdate {

Downloader::Downloader(std::int32_t maxDownload, std::string writePrefix)
    : MaxDownload(maxDownload), WritePrefix(std::move(writePrefix)) {}

Downloader::Downloader(std::int32_t maxDownload, std::vector<FileVersion> files, Progress progress,
                       std::string writePrefix)
    : MaxDownload(maxDownload),
      Files(std::make_move_iterator(files.begin()), std::make_move_iterator(files.end())),
      WritePrefix(std::move(writePrefix)),
      TotalCount(static_cast<std::int32_t>(Files.size())),
      _progress(std::move(progress)) {}

// Lower priority numbers come first. std::sort does not keep the order of entries with equal
// priority.
void Downloader::AddTask(FileVersion fileVersion) {
  const bool sort = fileVersion.Priority > 0;
  TotalSize += fileVersion.Size;
  Files.push_back(std::move(fileVersion));
  if (sort) {
    std::sort(Files.begin(), Files.end(),
              [](const FileVersion& a, const FileVersion& b) { return a.Priority < b.Priority; });
  }
  TotalCount += 1;
}

// The counts cover one pass only: after 5 files of which 2 failed, the next pass starts with
// TotalCount 2 and FinishedCount 0.
void Downloader::BeginPass() {
  TotalCount = static_cast<std::int32_t>(Files.size());
  FinishedCount = 0;
  for (const FileVersion& file : Files) TotalSize += file.Size;
  _downloading = 0;
  _holdingSlots.clear();
  _unsettled = 0;
  _failed = std::make_shared<std::vector<FileVersion>>();
}

// Frees the slot of a task whose request has ended, though its digest may still be pending. A task
// without a Request, such as one busy with a patch, keeps its slot.
void Downloader::ReleaseEndedTransfers() {
  std::erase_if(_holdingSlots, [this](const std::shared_ptr<DownloadTask>& task) {
    if (!task->Request || !task->Request->isDone()) return false;
    --_downloading;
    return true;
  });
}

// Finding nothing is normal: ReleaseEndedTransfers may have freed the slot already, and a second
// decrement would let more than MaxDownload transfers run.
void Downloader::ReleaseSlot(const std::shared_ptr<DownloadTask>& task) {
  const auto held = std::find(_holdingSlots.begin(), _holdingSlots.end(), task);
  if (held == _holdingSlots.end()) return;
  _holdingSlots.erase(held);
  --_downloading;
}

scenix::Routine Downloader::Start(bool isDaemon) {
  // Keeps the downloader alive while the routine is suspended; it must therefore be owned by a
  // shared_ptr.
  auto self = shared_from_this();
  BeginPass();
  while (true) {
    // Waiting for _unsettled as well means _failed is complete when the pass is judged. Each turn
    // starts at most one file, so three free slots fill over three turns.
    while (!Files.empty() || _unsettled > 0) {
      ReleaseEndedTransfers();
      if (!Files.empty() && _downloading < MaxDownload) {
        ++_downloading;
        FileVersion next = std::move(Files.front());
        Files.pop_front();
        GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(DownloadFile(std::move(next), _failed)));
      }
      co_yield nullptr;
    }
    // A daemon never leaves this loop: it looks again every second for files that AddTask has
    // queued.
    if (isDaemon) {
      co_yield scenix::Wait::Seconds(1);
      continue;
    }
    if (TotalCount == FinishedCount) co_return;
    scenix::Log::Warning("UpdateRes not complete! remaining: {0}", TotalCount - FinishedCount);
    // A file refused for its path is neither finished nor failed. When only such files remain
    // there is nothing to retry, and returning here avoids endless empty passes.
    if (_failed->empty()) co_return;
    // The next pass retries what failed in this one (a loop, so endless retries do not nest).
    Files.assign(std::make_move_iterator(_failed->begin()), std::make_move_iterator(_failed->end()));
    co_yield scenix::Wait::Seconds(1);
    BeginPass();
  }
}

scenix::Routine Downloader::DownloadFile(FileVersion remoteFile,
                                         std::shared_ptr<std::vector<FileVersion>> failedFiles) {
  // The progress callback below captures a bare `this`, which this pointer keeps valid until the
  // routine ends.
  auto self = shared_from_this();
  std::optional<std::string> writeTo = ListedPath::UnderRoot(ResPathMgr::DocumentPath(), WritePrefix, remoteFile.Name);
  if (!writeTo) {
    // Never fetched and never retried: the pass ends short of this file.
    --_downloading;
    if (_progress) _progress(*this);
    co_return;
  }
  ++_unsettled;
  auto task = std::make_shared<DownloadTask>(remoteFile, *writeTo,
                                             UpdateStaging::ReceivingPath(WritePrefix, remoteFile.Name, remoteFile.MD5));
  _holdingSlots.push_back(task);
  scenix::Routine transfer = task->Start([this, task](std::int64_t increment) {
    if (_progress) _progress(*this);
    if (_onFileProgress) {
      // A listed size of 0 would divide by zero, so such a file is reported as complete.
      const std::int64_t size = task->RemoteFile.Size;
      _onFileProgress(task->RemoteFile.Name,
                      size > 0 ? static_cast<float>(task->DownloadedSize) / static_cast<float>(size) : 1.0f);
    }
    FinishedSize += increment;
  });
  SCENIX_YIELD_FROM(std::move(transfer));
  ReleaseSlot(task);
  --_unsettled;
  if (task->Success) {
    ++FinishedCount;
    if (_progress) _progress(*this);
    if (_onFileDownloaded) _onFileDownloaded(remoteFile.Name);
  } else {
    // Takes back what the callback added, so a retry does not count the bytes twice: a file that
    // timed out at 40 of 100 bytes gives back 40.
    FinishedSize -= task->DownloadedSize;
    if (_progress) _progress(*this);
    failedFiles->push_back(remoteFile);
    scenix::Log::Error("{0}", "UpdateRes failed: " + remoteFile.Name + " err: " + task->Error);
  }
}

void Downloader::ReportLoadingPercent(Downloader& downloader) {
  // A fraction, not a percentage: 50 of 200 bytes gives 0.25, and an empty total gives 0.
  const float percent = downloader.TotalSize > 0
                            ? static_cast<float>(downloader.FinishedSize) / static_cast<float>(downloader.TotalSize)
                            : 0.0f;
  // The scripts' hook only watches the update: its error is theirs, and the update goes on.
  try {
    GF::Main::Inst()->SetLoadingPercent(percent, static_cast<long>(downloader.FinishedSize),
                                        static_cast<long>(downloader.TotalSize));
  } catch (const std::exception& e) {
    scenix::Log::Error("{0}\n  in GlobalLoadingPercent", e.what());
  }
}

}  // namespace HotUpdate
