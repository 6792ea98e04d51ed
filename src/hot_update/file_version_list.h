#pragma once
// FileVersionList: one comparison run of a hot update. It loads the package's version list, fetches the
// target version's list (retried every second until it arrives), compares every listed file with the
// writable and in-package copies, 40 entries per frame, and hands the differing ones to a Downloader.
//
// A version list is gzip text, one "Name=MD5=Size" line per file. Every file is fetched from
// VersionHostUrl(version) + "/" + Name + "." + MD5.
//
// When the version has a patch index (patch_index.h), a file the client holds in an older form that a
// patch starts from is fetched as that patch, with the whole file as the fallback.
//
// Names come from the server: one that would leave the writable root is rejected with a logged error
// and lands in RejectedFiles, never in the download lists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hot_update/downloader.h"
#include "hot_update/file_version.h"
#include "hot_update/file_version_map.h"
#include "hot_update/patch_index.h"
#include "scenix/routine.h"

namespace HotUpdate {

class FileVersionList {
 public:
  using ProgressText = std::function<void(std::string)>;

  static constexpr int CheckPerFrame = 40;

  FileVersionList(std::string remoteVersion, std::string downloadDir, bool compareHotUpdatedFiles);

  std::vector<FileVersion> NeedDownloadFiles;
  // NeedDownloadFiles plus the files found already current in the "PreHotUpdate" folder.
  std::vector<FileVersion> AllDownloadFiles;
  std::vector<FileVersion> RejectedFiles;
  std::string RemoteVersionListContent;

  // Package list, remote list, comparison; `callback` receives progress texts. Keep the list alive
  // while its routines run.
  scenix::Routine Prepare(ProgressText callback);
  // `onFinish` runs once the files are in place and answers whether the update took effect; when it
  // does not, the journal stays for the next start to complete.
  scenix::Routine Download(Downloader::Progress onProgress, std::function<bool()> onFinish, int maxDownloadTasks);

  void InitLocal(const ProgressText& callback);
  scenix::Routine SyncRemote(ProgressText callback);
  // The target's patch index, after SyncRemote; without one (or with one that cannot be used) every
  // file comes whole.
  scenix::Routine SyncPatches();
  scenix::Routine GenDownloadList();
  void AddNewFile(const FileVersion& remoteFile);
  // Whether a writable file exists at relpath; one with another hash is added to the downloads.
  bool CheckFileMD5(const std::string& relpath, const FileVersion& remoteFile);

  static FileVersionMap Parse(const std::string& hostUrl, const std::string& content);
  static std::string VersionListPath();

 private:
  // False (with the entry rejected) when its Name cannot be a path below the writable root.
  bool IsSafe(const FileVersion& entry);
  void Compare(const FileVersion& entry);
  // `entry` with the patch that makes it of the older file `baseFile` whose MD5 is `baseMd5`, if any.
  FileVersion WithPatch(const FileVersion& entry, const std::string& baseFile, const std::string& baseMd5,
                        bool baseInPackage) const;

  FileVersionMap _inApp;
  FileVersionMap _remote;
  PatchIndex _patches;
  // Signed games: the digest of the patch index the list's statement names ("" for none); unsigned
  // games take the index as served.
  std::optional<std::string> _statedPatchesSha256;
  std::string _remoteVersion;
  std::string _downloadDir;
  bool _compareHotUpdatedFiles;
};

}  // namespace HotUpdate
