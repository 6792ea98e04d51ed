// The update check and the update routine.

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "hot_update/downloader.h"
#include "hot_update/file_version_list.h"
#include "hot_update/game_version.h"
#include "hot_update/update_staging.h"
#include "hot_update/version.h"
#include "scenix/log.h"
#include "shell/co_util.h"
#include "shell/main.h"

namespace HotUpdate {
namespace {

using scenix::Log;
using scenix::WebRequest;

constexpr int kCheckTimeoutSeconds = 5;
constexpr int kParallelDownloads = 5;

// Response code 0 means no HTTP answer arrived, so the error text stands alone. Without an error
// text the code does: 404 gives "http error: 404".
std::string CheckErrorText(const WebRequest& request) {
  const std::string& error = request.error();
  if (error.empty()) return fmt::format("http error: {0}", request.responseCode());
  if (request.responseCode() != 0) return fmt::format("{0}. http error: {1}", error, request.responseCode());
  return error;
}

}  // namespace

void GameVersion::CheckUpdate(const std::string& url, const std::string& data, CheckCallback callback) {
  GF::CoUtil::StartCoroutine(
      std::make_shared<scenix::Routine>(DoPostJson(url, data, std::move(callback), kCheckTimeoutSeconds)));
}

// The texts are taken by value because the coroutine outlives CheckUpdate's arguments; references
// would dangle after the first suspension.
scenix::Routine GameVersion::DoPostJson(std::string url, std::string data, CheckCallback callback, int customTimeout) {
  auto request = WebRequest::Post(url, data, "application/json;charset=utf-8");
  request->timeout = customTimeout;
  co_yield request->SendWebRequest();
  // Stays empty unless one of the two failures below occurs, so the callback can tell success by
  // an empty first argument.
  std::string error;
  if (request->result() == WebRequest::Result::ConnectionError ||
      request->result() == WebRequest::Result::ProtocolError) {
    const WebRequest::Headers& headers = request->GetResponseHeaders();
    Log::Info("POST ERROR code: {0}, err: {1}, header: {2}, url: {3}", request->responseCode(), request->error(),
              ToPrettyString(headers.empty() ? nullptr : &headers), url);
    error = CheckErrorText(*request);
  }
  // The body is copied out before Dispose releases the request. It is passed on after a failure
  // too, so a server's error text reaches the callback.
  const std::string body = request->downloadHandler ? request->downloadHandler->text() : "";
  request->Dispose();
  if (callback) callback(error, body);
}

std::string GameVersion::ToPrettyString(const WebRequest::Headers* dict) {
  if (!dict) return "null";
  std::string text = "{";
  for (const auto& [key, value] : *dict) text += " " + key + "=" + value + " ";
  return text + "}";
}

void GameVersion::Update(const std::string& targetVer, const std::string& updateVersionHost, ProgressText callback) {
  // The files of an update cut short are put in place first, so the comparison sees one version.
  UpdateStaging::CompleteInterrupted();
  // This comes before InitVars, so that the local version is read after a package change has reset
  // it.
  CheckDelOldRes();
  auto remote = std::make_shared<Version>(targetVer);
  InitVars(remote, updateVersionHost);
  GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(HotUpdate(std::move(callback))));
}

scenix::Routine GameVersion::HotUpdate(ProgressText callback) {
  // The scripts' callback is shared with the steps below and dropped before the finish hook, which
  // usually restarts Lua: a callback still held would keep the old environment alive.
  auto progressText = std::make_shared<ProgressText>(std::exchange(callback, nullptr));
  // Each copy of this lambda shares one callback slot. Once the finish step has emptied it, a late
  // progress report does nothing.
  auto say = [progressText](std::string text) {
    if (*progressText) (*progressText)(std::move(text));
  };
  // Copied, because VersionUtil::RemoteVersion is shared state that another Update call may
  // replace while this routine is suspended.
  const std::string target = VersionUtil::RemoteVersion->String;
  auto list = std::make_shared<FileVersionList>(target, "", false);
  say("检测" + target + "版本文件：");
  SCENIX_YIELD_FROM(list->Prepare(say));
  // One rejected name stops the whole update before any download, and the local version stays as
  // it was.
  if (!list->RejectedFiles.empty()) {
    Log::Error("Hot update to {0} stopped: its version list names {1} file(s) outside the writable folder", target,
               list->RejectedFiles.size());
    say("update stopped: the version list of " + target + " is not usable");
    co_return;
  }
  auto finish = [progressText, list] {
    ProgressText last = std::exchange(*progressText, nullptr);
    if (last) last("更新完成");
    last = nullptr;
    // The version is written before the finish hook, so whatever the hook restarts already finds
    // the new number.
    SaveVersionInfo(list->RemoteVersionListContent);
    FinishUpdate();
  };
  // With no file to fetch, the finish step still has to run: it records the target version and
  // calls the hook.
  if (list->NeedDownloadFiles.empty()) {
    finish();
    co_return;
  }
  say("开始更新");
  SCENIX_YIELD_FROM(list->Download(&Downloader::ReportLoadingPercent, finish, kParallelDownloads));
}

void GameVersion::FinishUpdate() { GF::Main::Inst()->FinishHotUpdate(); }

}  // namespace HotUpdate
