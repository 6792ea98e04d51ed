/*
 * Works out which files of the target version the client lacks, then fetches them and moves them
 * into place. Prepare loads the package list, the remote list and the patch index, then
 * GenDownloadList walks the remote list and Compare sorts its entries into the public result
 * vectors. Download works from NeedDownloadFiles, so it belongs after Prepare. Nothing here
 * empties those vectors: a second Prepare on the same object would append to the earlier results.
 */
#include "hot_update/file_version_list.h"

#include <memory>
#include <string_view>
#include <utility>

#include "assets/resource_manager.h"
#include "files/core_extend.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update/listed_path.h"
#include "hot_update/update_staging.h"
#include "hot_update/version.h"
#include "scenix/frame_phases.h"
#include "scenix/log.h"
#include "scenix/text.h"
#include "scenix/web_request.h"

namespace HotUpdate {

using scenix::Log;

FileVersionList::FileVersionList(std::string remoteVersion, std::string downloadDir, bool compareHotUpdatedFiles)
    : _remoteVersion(std::move(remoteVersion)),
      _downloadDir(std::move(downloadDir)),
      _compareHotUpdatedFiles(compareHotUpdatedFiles) {}

std::string FileVersionList::VersionListPath() { return ResPathMgr::BundlePathRelative() + Version::VersionListFileName; }

// Only a line of exactly three fields becomes an entry, so a "=" inside a name drops that line.
// With host "H/2", the line "ui/a.ab=0f3c=120" gets Size 120 and a Url built from "H/2/" and
// "ui/a.ab.0f3c"; the MD5 in the address keeps two contents of one name apart.
FileVersionMap FileVersionList::Parse(const std::string& hostUrl, const std::string& content) {
  FileVersionMap map;
  if (content.empty()) return map;
  for (std::string_view line : scenix::SplitText(content, '\n')) {
    std::vector<std::string_view> fields = scenix::SplitText(line, '=');
    if (fields.size() != 3) {
      if (!fields[0].empty()) Log::Info("Invalid file info: {0}", fields[0]);
      continue;
    }
    FileVersion entry;
    entry.Name = fields[0];
    entry.MD5 = fields[1];
    entry.Size = CoreExtend::ToInt64(fields[2]);
    entry.Url = hostUrl + "/" + ListedPath::AsUrlPath(entry.Name + "." + entry.MD5);
    Log::Info("file Name: {0},Url:{1},MD5:{2},Size:{3}", entry.Name, entry.Url, entry.MD5, entry.Size);
    map.Add(std::move(entry));
  }
  return map;
}

void FileVersionList::InitLocal(const ProgressText& callback) {
  const std::string text = GF::Resource::ResourceManager::LoadAndUnzipInAppFile(VersionListPath());
  callback("加载本地版本文件:" + text);
  const std::string hostUrl = GameVersion::VersionHostUrl(_remoteVersion);
  callback("加载远端版本地址:" + hostUrl);
  _inApp = Parse(hostUrl, text);
}

// Rejected entries are collected instead of ending the comparison; GameVersion::HotUpdate then
// gives up the whole update if there is even one.
bool FileVersionList::IsSafe(const FileVersion& entry) {
  if (ListedPath::UnderRoot(ResPathMgr::DocumentPath(), _downloadDir, entry.Name)) return true;
  RejectedFiles.push_back(entry);
  return false;
}

// The first copy found decides, and each later check assumes the earlier ones found no file. A
// writable copy therefore settles the entry even when it is stale, since CheckFileMD5 has already
// queued it; going on would queue it twice. The package's MD5 counts only when no writable copy
// was found, and a differing packaged file can still serve as a patch base.
void FileVersionList::Compare(const FileVersion& entry) {
  if (!IsSafe(entry)) return;
  const std::string relpath = _downloadDir.empty() ? entry.Name : _downloadDir + "/" + entry.Name;
  if (CheckFileMD5(relpath, entry)) return;
  if (_compareHotUpdatedFiles && !_downloadDir.empty() && CheckFileMD5(entry.Name, entry)) return;
  const FileVersion* packaged = _inApp.Find(entry.Name);
  if (packaged && packaged->MD5 == entry.MD5) return;
  AddNewFile(packaged ? WithPatch(entry, entry.Name, packaged->MD5, true) : entry);
}

scenix::Routine FileVersionList::GenDownloadList() {
  int compared = 0;
  for (const FileVersion& entry : _remote) {
    // Each comparison may hash a whole file: spread them over frames.
    if (compared % CheckPerFrame == 0) co_yield nullptr;
    ++compared;
    // Opened after the yield and closed with each entry, so the phase is not held while the
    // routine is suspended. For 100 entries the yields come before entries 0, 40 and 80.
    scenix::PhaseScope phase(scenix::phase::kHotUpdate);
    Compare(entry);
  }
}

void FileVersionList::AddNewFile(const FileVersion& remoteFile) {
  NeedDownloadFiles.push_back(remoteFile);
  AllDownloadFiles.push_back(remoteFile);
}

// True means "found and dealt with", not "matches". The hashes are compared as text, so a
// difference in letter case alone counts as another file.
bool FileVersionList::CheckFileMD5(const std::string& relpath, const FileVersion& remoteFile) {
  std::string fullPath;
  if (!ResPathMgr::TryGetDocumentResourcePath(relpath, false, fullPath)) return false;
  if (const std::string held = GF::Utils::FileUtils::md5file(fullPath); held != remoteFile.MD5) {
    AddNewFile(WithPatch(remoteFile, fullPath, held, false));
  } else if (relpath.starts_with(std::string(Version::PreHotUpdateDir) + "/")) {
    AllDownloadFiles.push_back(remoteFile);
  }
  return true;
}

scenix::Routine FileVersionList::Prepare(ProgressText callback) {
  callback("初始化本地文件列表");
  InitLocal(callback);
  SCENIX_YIELD_FROM(SyncRemote(callback));
  SCENIX_YIELD_FROM(SyncPatches());
  callback("同步远程文件列表");
  SCENIX_YIELD_FROM(GenDownloadList());
  callback("生成下载列表");
}

scenix::Routine FileVersionList::Download(Downloader::Progress onProgress, std::function<bool()> onFinish,
                                          int maxDownloadTasks) {
  // Nothing of an earlier, unfinished download is trusted: its list may have named other files.
  UpdateStaging::ClearLeftovers();
  // The downloader gets its own copy of the vector, because the names to commit are read from
  // NeedDownloadFiles afterwards.
  auto downloader = std::make_shared<Downloader>(maxDownloadTasks, NeedDownloadFiles, std::move(onProgress),
                                                 UpdateStaging::StagedPrefix(_downloadDir));
  SCENIX_YIELD_FROM(downloader->Start(false));
  // On this path onFinish is not called, so the version file keeps its old value.
  if (downloader->FinishedCount != downloader->TotalCount) {
    Log::Error("hot update: {0} file(s) of {1} could not be fetched; nothing is moved into place",
               downloader->TotalCount - downloader->FinishedCount, _remoteVersion);
    co_return;
  }
  std::vector<std::string> names;
  names.reserve(NeedDownloadFiles.size());
  for (const FileVersion& file : NeedDownloadFiles)
    names.push_back(_downloadDir.empty() ? file.Name : _downloadDir + "/" + file.Name);
  // Only a download into the root makes a version; "version.txt" is then written by onFinish.
  UpdateStaging::Commit(names, _downloadDir.empty() ? Version(_remoteVersion).Canonical() : "");
  // An update whose version file could not be written keeps its journal: the next start completes it.
  if (onFinish && !onFinish()) co_return;
  UpdateStaging::Finish();
}

}  // namespace HotUpdate
