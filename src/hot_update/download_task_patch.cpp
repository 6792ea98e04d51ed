// A listed file made of the older one the client holds and a published patch.

#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <utility>

#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/binary_patch.h"
#include "hot_update/download_task.h"

namespace HotUpdate {
namespace {

std::optional<std::string> BaseBytes(const FilePatch& patch) {
  try {
    if (patch.BaseInPackage) return ResPathMgr::LoadSyncStreamingAssets(patch.BaseFile);
    return ResPathMgr::ReadAllBytes(patch.BaseFile);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The file `patch` makes of `base` at `out`: "" when it is the listed one, else why not.
std::string ApplyChecked(const std::string& base, const std::string& patch, const FileVersion& file,
                         const std::string& out) {
  try {
    const std::string md5 = BinaryPatch::Apply(base, patch, file.Size, out);
    return md5 == file.MD5 ? "" : "the patched file's MD5 is " + md5 + ", not the listed " + file.MD5;
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

scenix::Routine DownloadTask::TryPatch(std::shared_ptr<std::string> why) {
  const FilePatch& patch = *RemoteFile.Patch;
  std::optional<std::string> base = BaseBytes(patch);
  if (!base) {
    *why = "the older file " + patch.BaseFile + " cannot be read";
    co_return;
  }
  // Request stays empty meanwhile: the batch counts this task as a transfer until it ends.
  auto request = scenix::WebRequest::Get(patch.Url);
  request->SetMaxBodySize(static_cast<std::uint64_t>(std::max<std::int64_t>(patch.Size, 1)));
  request->SendWebRequest();
  std::uint64_t lastBytes = 0;
  std::int64_t lastGrowth = Now();
  while (!request->isDone()) {
    if (request->downloadedBytes() != lastBytes) {
      lastBytes = request->downloadedBytes();
      lastGrowth = Now();
    } else if (Now() - lastGrowth > DownloadTimeout) {
      request->Abort();
    }
    co_yield nullptr;
  }
  const bool fetched = request->result() == scenix::WebRequest::Result::Success;
  *why = fetched ? "" : "the patch cannot be fetched: " + request->error();
  std::string bytes = fetched ? request->downloadHandler->text() : "";
  request->Dispose();
  if (!why->empty()) co_return;
  if (GF::Utils::FileUtils::md5(bytes) != patch.MD5) {
    *why = "the patch is not the one its index names";
    co_return;
  }

  const std::string made = ReceiveTo + PatchedSuffix;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(made).parent_path(), error);
  // Decoding a large file takes longer than a frame.
  std::future<std::string> applying =
      std::async(std::launch::async, [base = std::move(*base), bytes = std::move(bytes), file = RemoteFile, made] {
        return ApplyChecked(base, bytes, file, made);
      });
  while (applying.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield nullptr;
  *why = applying.get();
  if (why->empty()) *why = MoveIntoPlace(made);
  if (!why->empty()) std::filesystem::remove(made, error);
}

}  // namespace HotUpdate
