/*
 * Tells from a chunk's first bytes and its bundle's place on disk whether a script may load.
 */
#include "hot_update/downloaded_bytecode.h"

#include "assets/bundle_config.h"
#include "files/res_path_mgr.h"
#include "scenix/asset_types.h"
#include "hot_update/update_settings.h"
#include "shell/global_config.h"

namespace HotUpdate {
namespace {

// The hex escape stops at L, which is no hex digit, so the mark is four bytes long.
constexpr std::string_view kBytecodeMark = "\x1bLua";

}  // namespace

std::string DownloadedBytecode::Refusal(const std::string& assetPath, std::string_view bytes) {
  if (!bytes.starts_with(kBytecodeMark) || !UpdateSettings::PublicKey().empty()) return "";
  if (GlobalConfig::SkipsWritableCopy()) return "";
  const std::string bundle = GF::Resource::Bundle::BundleConfig::GetBundleName(scenix::ToLowerAscii(assetPath), false, true);
  std::string downloaded;
  // No copy of the bundle in the writable folder means the chunk came from the package, so it
  // passes.
  if (!ResPathMgr::TryGetDocumentResourcePath(ResPathMgr::BundlePathRelative() + bundle, false, downloaded)) return "";
  return "it is bytecode from the downloaded bundle " + downloaded +
         ", which is loaded only when the version lists are signed (build setting \"updatePublicKey\"); ship "
         "source text or sign the lists";
}

}  // namespace HotUpdate
