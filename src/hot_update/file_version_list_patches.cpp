// The target version's patch index. Patches only save bytes: an index that is missing, too long,
// malformed or (for a signed game) not the one the statement names is logged and passed over, and
// every file then comes whole.

#include <memory>
#include <string_view>

#include "hot_update/file_version_list.h"
#include "hot_update/game_version.h"
#include "hot_update/listed_path.h"
#include "hot_update/signed_statement.h"
#include "scenix/log.h"
#include "scenix/web_request.h"

namespace HotUpdate {
namespace {

constexpr int kPatchIndexTimeoutSeconds = 10;

// Why the fetched index cannot be used ("" when it can); `index` receives it.
std::string PatchIndexProblem(const scenix::WebRequest& request, const std::optional<std::string>& statedSha256,
                              PatchIndex& index) {
  if (request.result() != scenix::WebRequest::Result::Success) return "it cannot be fetched: " + request.error();
  const std::vector<std::uint8_t>& body = request.downloadHandler->data();
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  if (statedSha256 && SignedStatement::Sha256Hex(text) != *statedSha256)
    return "its bytes are not the ones the list's statement names";
  std::string problem;
  std::optional<PatchIndex> read = PatchIndex::Read(text, problem);
  if (!read) return problem;
  index = std::move(*read);
  return "";
}

}  // namespace

scenix::Routine FileVersionList::SyncPatches() {
  _patches = PatchIndex();
  if (_statedPatchesSha256 && _statedPatchesSha256->empty()) co_return;
  const std::string url = GameVersion::VersionListUrl(_remoteVersion) + PatchIndex::Suffix;
  auto request = scenix::WebRequest::Get(url);
  request->timeout = kPatchIndexTimeoutSeconds;
  request->SetMaxBodySize(PatchIndex::MaxSize);
  co_yield request->SendWebRequest();
  const bool missing = request->responseCode() == 404 && !_statedPatchesSha256;
  const std::string problem = PatchIndexProblem(*request, _statedPatchesSha256, _patches);
  request->Dispose();
  // A version published without patches simply has no index.
  if (missing) co_return;
  if (!problem.empty()) scenix::Log::Warning("Patch index {0} not used, files come whole: {1}", url, problem);
}

FileVersion FileVersionList::WithPatch(const FileVersion& entry, const std::string& baseFile,
                                       const std::string& baseMd5, bool baseInPackage) const {
  const PatchIndex::Entry* patch = _patches.Find(entry.Name, baseMd5, entry.MD5);
  // A patch as large as the file saves nothing.
  if (!patch || patch->size >= entry.Size) return entry;
  FileVersion patched = entry;
  patched.Patch = FilePatch{
      GameVersion::VersionHostUrl(_remoteVersion) + "/" +
          ListedPath::AsUrlPath(PatchIndex::PatchName(entry.Name, baseMd5, entry.MD5)),
      patch->md5, patch->size, baseFile, baseInPackage};
  return patched;
}

}  // namespace HotUpdate
