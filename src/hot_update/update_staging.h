#pragma once
// One update takes effect as a whole. Its downloads never land in place one by one: each is received
// under ".hot_update/partial/" and moved to ".hot_update/staged/" of the writable root, at its relative
// name, only once its MD5 matched. When every file of the update is there, a journal naming them (and the target
// version) is written durably, then the files are moved into place and "version.txt" is written; the
// journal goes last. Only a journal makes staged files count. A start that finds a journal carries it out before
// anything is read, so an interrupted update leaves the whole old version or the whole new one.
//
// Journal ".hot_update/journal": the line "version=V" (empty V when no version file follows) and then
// one relative name per line.

#include <string>
#include <string_view>
#include <vector>

namespace HotUpdate {

class UpdateStaging {
 public:
  // The folder below the writable root; no listed name may begin with it.
  static constexpr std::string_view Folder = ".hot_update";

  // Where the verified files of a download into `downloadDir` ("" for the root) wait, relative to the
  // writable root: the Downloader's write prefix.
  static std::string StagedPrefix(const std::string& downloadDir);
  // The full path that receives the body of one transfer into `writePrefix`/`name` with content `md5`
  // before it is checked: a file under ".hot_update/partial/", so a failed transfer leaves the file in
  // place untouched, and one that broke off can be continued (partial_download.h).
  static std::string ReceivingPath(const std::string& writePrefix, const std::string& name, const std::string& md5);

  // Removes the files an earlier, unfinished update staged. Partial bodies stay: each is continued only
  // towards the content it is named by, and that content's MD5 decides.
  static void ClearLeftovers();
  // Writes the journal for `names` (relative to the writable root) and `version`, then moves the
  // staged files into place. Raises GF::Error when the journal cannot be written (nothing moved).
  static void Commit(const std::vector<std::string>& names, const std::string& version);
  // The update is complete (its version file written): removes the journal and the staging area.
  static void Finish();
  // Carries out a journal left by an interrupted update: the moves, then the version file. Answers
  // whether there was one.
  static bool CompleteInterrupted();
};

}  // namespace HotUpdate
