#pragma once
// DownloadTask: one file of a hot update. The body streams into a receiving file of its own and
// replaces the target only once its MD5 matched, so a failed, stalled or interrupted transfer leaves the
// file that was there untouched. A transfer that broke off keeps its receiving file, and the next
// attempt asks only for the rest (partial_download.h). The MD5 is taken from the bytes as they are
// written, so a received file is never read back. A body that grows past the listed size (when the
// list gives one) ends the transfer at once as a failed attempt.
//
// An entry with a patch is first made of the older file the client holds: the patch is fetched, applied
// off the main thread and the result checked by the listed MD5. Any failure on that way falls back to
// the whole file in the same attempt.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hot_update/background_md5.h"
#include "hot_update/file_version.h"
#include "scenix/routine.h"
#include "scenix/web_request.h"

namespace HotUpdate {

class DownloadTask {
 public:
  // Seconds without growth after which the task gives up (tested on a clock of whole seconds).
  static constexpr int DownloadTimeout = 10;
  // Beside the receiving file: the file a patch makes, until its MD5 matched.
  static constexpr const char* PatchedSuffix = ".patched";

  // `receiveTo` holds the body until it is checked; it must be a path no other file of the batch uses.
  DownloadTask(FileVersion remoteFile, std::string writeTo, std::string receiveTo);

  FileVersion RemoteFile;
  std::string WriteTo;
  std::string ReceiveTo;
  std::int64_t DownloadedSize = 0;
  bool Success = false;
  std::string Error;  // why the file failed; stays empty after a time-out
  bool IsDone = false;
  std::shared_ptr<scenix::WebRequest> Request;

  // Downloads RemoteFile into WriteTo; `progress` receives byte increments. Keep the task alive while the
  // routine runs.
  scenix::Routine Start(std::function<void(std::int64_t)> progress);

  // True when the file exists and its MD5 text is `md5` exactly; otherwise logs why and answers false.
  static bool CheckFile(const std::string& writeTo, const std::string& md5);
  // Writes `data` (creating the folder) and checks it.
  static bool WriteFile(const std::string& writeTo, const std::vector<std::uint8_t>& data, const std::string& md5);

  // The whole-second clock of the stall test; an empty function restores the default, the system's
  // monotonic clock (real time, whatever the game clock does).
  static void SetClock(std::function<std::int64_t()> clock);

 private:
  static std::int64_t Now();
  // Makes the file of RemoteFile.Patch; *why receives why not ("" once the file is in place).
  scenix::Routine TryPatch(std::shared_ptr<std::string> why);
  // After the transfer: checks the received file and moves it into place.
  void Settle();
  // CheckFile's test and logs with the MD5 of the bytes received; "" when they match, else why not.
  std::string CheckReceived();
  void Fail(std::string error);
  // Renames the checked file `received` to WriteTo; "" or why it could not.
  std::string MoveIntoPlace(const std::string& received) const;

  // MD5 of the body written so far (shared with the request's file handler, which may outlive the task).
  std::shared_ptr<BackgroundMd5> _received;
};

}  // namespace HotUpdate
