/*
 * Writes, checks and fetches the text that names a platform's newest version. Fetch starts
 * FetchRoutine as a coroutine, which takes one of two paths by whether the game has a public key.
 * Without a key the body is parsed as a bare version; with one, Read verifies the statement and
 * its publishing time is compared with the stored one before the callback gets the version. Write
 * produces the same four fields that Read checks. The stored time is the only state that lasts
 * between fetches.
 */
#include "hot_update/latest_pointer.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <utility>

#include "files/core_extend.h"
#include "files/durable_file.h"
#include "files/errors.h"
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update/signed_statement.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"
#include "hot_update/version_files.h"
#include "scenix/log.h"
#include "scenix/web_request.h"
#include "shell/co_util.h"

namespace HotUpdate {
namespace {

using scenix::WebRequest;

constexpr int kPointerTimeoutSeconds = 10;
// "X.Y.Z" with white space around it; anything longer is no version.
constexpr std::uint64_t kPlainPointerMaxSize = 256;

// Turns the parse error into nullopt, so that bad text from a server or a damaged file is an
// ordinary result for Read and NewestSeen.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  try {
    return CoreExtend::ToInt64(text);
  } catch (const GF::Error&) {
    return std::nullopt;
  }
}

// The version the pointer names, as Main.Sub.Fix; nullopt when the text is no version.
std::optional<std::string> NamedVersion(std::string_view text) {
  try {
    // Gives one spelling whatever the white space: " 2.5.1\n" becomes "2.5.1".
    return Version(text).Canonical();
  } catch (const GF::Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string LatestPointer::Write(const std::string& platform, const Pointer& pointer,
                                 const std::string& secretKeyHex) {
  return SignedStatement::Write({{"kind", Kind},
                                 {"platform", platform},
                                 {"version", pointer.version},
                                 {"published", std::to_string(pointer.published)}},
                                secretKeyHex);
}

std::optional<LatestPointer::Pointer> LatestPointer::Read(std::string_view text, const std::string& platform,
                                                          const std::string& publicKeyHex, std::string& problem) {
  const auto fields = SignedStatement::Read(text, publicKeyHex, problem);
  if (!fields) return std::nullopt;
  const auto named = [&fields](const char* key) { return SignedStatement::Get(*fields, key); };
  // Both values are parsed up front, but a failure is reported only once kind and platform match,
  // so a statement of another kind is refused for that reason first.
  const std::optional<std::string> version = NamedVersion(named("version"));
  const std::optional<std::int64_t> published = WholeNumber(named("published"));
  if (named("kind") != Kind) {
    problem = "the statement is not a latest pointer (kind \"" + named("kind") + "\")";
  } else if (named("platform") != platform) {
    problem = "the pointer is for the platform \"" + named("platform") + "\", not " + platform;
  } else if (!version || !published) {
    problem = "the pointer names no version or no publishing time";
  } else {
    return Pointer{*version, *published};
  }
  return std::nullopt;
}

std::int64_t LatestPointer::NewestSeen() {
  const std::optional<std::string> text = VersionFiles::ReadWritable(SeenFileName);
  if (!text) return 0;
  // A damaged record must not lock the device out: it counts as nothing seen, and the next accepted
  // pointer writes it again.
  return WholeNumber(*text).value_or(0);
}

void LatestPointer::Remember(std::int64_t published) {
  // The stored time only moves forward, and fetching the same pointer again costs no write.
  if (published <= NewestSeen()) return;
  VersionFiles::WriteWritable(SeenFileName, std::to_string(published));
}

void LatestPointer::Fetch(const std::string& host, Callback callback) {
  GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(FetchRoutine(host, std::move(callback))));
}

// The parameters are taken by value because the routine goes on after Fetch has returned;
// references would dangle once it is suspended at co_yield.
scenix::Routine LatestPointer::FetchRoutine(std::string host, Callback callback) {
  const std::string platform = ResPathMgr::GetPlatformName();
  const std::string publicKey = UpdateSettings::PublicKey();
  // For Android this gives latest/Android.txt without a key and latest/Android.pointer with one.
  const std::string url = JoinAddress(host.empty() ? GameVersion::VersionHost() : host,
                                      "latest/" + platform + (publicKey.empty() ? ".txt" : Suffix));
  auto request = WebRequest::Get(url);
  request->timeout = kPointerTimeoutSeconds;
  request->SetMaxBodySize(publicKey.empty() ? kPlainPointerMaxSize : SignedStatement::MaxSize);
  co_yield request->SendWebRequest();
  // Result, error and body are copied out here because the request is disposed before they are
  // used.
  const bool fetched = request->result() == WebRequest::Result::Success;
  const std::string error = request->error();
  const std::string body = fetched ? request->downloadHandler->text() : "";
  request->Dispose();
  // Each path below ends in one call of this, so a problem is logged even when there is no
  // callback.
  const auto answer = [&callback](std::string problem, std::string version) {
    if (!problem.empty()) scenix::Log::Error("{0}", problem);
    if (callback) callback(std::move(problem), std::move(version));
  };
  if (!fetched) {
    answer(fmt::format("latest version: {0}: {1}", url, error), "");
    co_return;
  }
  if (publicKey.empty()) {
    const std::optional<std::string> version = NamedVersion(body);
    answer(version ? "" : fmt::format("latest version: {0} names no version", url), version.value_or(""));
    co_return;
  }
  std::string problem;
  const std::optional<Pointer> pointer = Read(body, platform, publicKey, problem);
  if (!pointer) {
    answer(fmt::format("latest version: {0} refused: {1}", url, problem), "");
    co_return;
  }
  const std::int64_t seen = NewestSeen();
  // Equal times pass, so the current pointer can be taken again: with 1767441600 stored,
  // 1767441600 is accepted and 1767441599 refused.
  if (pointer->published < seen) {
    answer(fmt::format("latest version: {0} refused: it was published at {1}, before the pointer this device "
                       "already took (published at {2})",
                       url, pointer->published, seen),
           "");
    co_return;
  }
  // A failed write is only logged and the verified version is still delivered; the next fetch then
  // compares with the time stored before.
  try {
    Remember(pointer->published);
  } catch (const std::exception& e) {
    scenix::Log::Error("latest version: the publishing time cannot be kept: {0}", e.what());
  }
  answer("", pointer->version);
}

}  // namespace HotUpdate
