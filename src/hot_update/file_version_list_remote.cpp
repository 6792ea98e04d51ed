// The target version's list, fetched from the update server. It is used only when it describes a
// version: when the build setting names a key, vouched for by a signed statement that names this
// platform, the version asked for and the list's bytes; gzip; and every line an entry. Anything else
// counts as a failed fetch and is retried a second later, without limit.

#include <memory>
#include <optional>
#include <utility>

#include "files/res_path_mgr.h"
#include "hot_update/file_version_list.h"
#include "hot_update/game_version.h"
#include "hot_update/list_statement.h"
#include "hot_update/signed_statement.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"
#include "hot_update/version_list_check.h"
#include "scenix/log.h"
#include "scenix/web_request.h"

namespace HotUpdate {
namespace {

using scenix::Log;
using scenix::WebRequest;

constexpr int kListTimeoutSeconds = 10;

// `maxSize`: the most bytes the answer's format can hold.
std::shared_ptr<WebRequest> ListRequest(const std::string& url, std::uint64_t maxSize) {
  auto request = WebRequest::Get(url);
  request->timeout = kListTimeoutSeconds;
  request->SetMaxBodySize(maxSize);
  return request;
}

struct StatementCheck {
  std::string refusal;        // why the list cannot be used; "" when it can
  std::string patchesSha256;  // the patch index the statement names; "" for none
};

// Fetches the signed statement of the list at `url` and checks `body` and `version` against it.
scenix::Routine CheckStatement(std::string url, std::string version, std::vector<std::uint8_t> body,
                               std::shared_ptr<StatementCheck> check) {
  const std::string statementUrl = url + ListStatement::Suffix;
  auto request = ListRequest(statementUrl, SignedStatement::MaxSize);
  co_yield request->SendWebRequest();
  if (request->result() != WebRequest::Result::Success) {
    check->refusal = "it is not signed (" + statementUrl + ": " + request->error() + ")";
  } else {
    check->refusal = ListStatement::Problem(request->downloadHandler->data(), ResPathMgr::GetPlatformName(), version,
                                            body, UpdateSettings::PublicKey(), &check->patchesSha256);
  }
  request->Dispose();
}

}  // namespace

scenix::Routine FileVersionList::SyncRemote(ProgressText callback) {
  while (true) {
    callback("开始同步远端文件");
    const std::string url = GameVersion::VersionListUrl(_remoteVersion);
    callback("远端地址：" + url);
    auto request = ListRequest(url, VersionListCheck::MaxServedSize);
    co_yield request->SendWebRequest();
    const bool fetched = request->result() == WebRequest::Result::Success;
    const std::string error = request->error();
    const std::vector<std::uint8_t> body = fetched ? request->downloadHandler->data() : std::vector<std::uint8_t>();
    request->Dispose();
    if (!fetched) {
      Log::Info("Get remote version list failed: {0} {1}", url, error);
      co_yield scenix::Wait::Seconds(1);
      continue;
    }
    auto check = std::make_shared<StatementCheck>();
    const bool signedGame = !UpdateSettings::PublicKey().empty();
    if (signedGame) SCENIX_YIELD_FROM(CheckStatement(url, Version(_remoteVersion).Canonical(), body, check));
    std::string text;
    if (check->refusal.empty()) check->refusal = VersionListCheck::ProblemOfBody(body, text);
    if (check->refusal.empty()) {
      _remote = Parse(GameVersion::VersionHostUrl(_remoteVersion), text);
      RemoteVersionListContent = text;
      // A signed game takes only the patch index its statement vouches for.
      _statedPatchesSha256 = signedGame ? std::optional<std::string>(check->patchesSha256) : std::nullopt;
      co_return;
    }
    Log::Error("Remote version list {0} refused: {1}", url, check->refusal);
    Log::Info("Get remote version list failed: {0} {1}", url, check->refusal);
    co_yield scenix::Wait::Seconds(1);
  }
}

}  // namespace HotUpdate
