// gfhost publish GAME_DIR --version V --out DIR: the update-server folder for one version. The hashed
// files go up first (with the patches from older versions), then the version list that names them, then
// the latest pointer, so a client that reads the server mid-publish never finds a list naming files that
// are not there yet. With a signing key the list's signed statement goes up just before the list, and
// the signed latest pointer after the plain one. A publish that fails on the way never moves the
// pointer.

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/pack_inputs.h"
#include "app/exit_codes.h"
#include "app/pack_output.h"
#include "app/pack_progress.h"
#include "app/pack_version_list.h"
#include "app/platform_names.h"
#include "app/publish_delta.h"
#include "app/publish_files.h"
#include "app/publish_options.h"
#include "app/publish_signing.h"
#include "app/publish_store.h"
#include "app/publish_version.h"
#include "files/common.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/latest_pointer.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
#include "hot_update/patch_index.h"
#include "hot_update/version.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

std::string CheckedInPackageRoot(const std::string& gameDir) {
  const std::string root = gameDir + "/Assets/StreamingAssets";
  std::error_code error;
  if (!fs::is_directory(root, error))
    throw GF::Error(fmt::format("{0}: no in-package copy (Assets/StreamingAssets) to publish", root));
  return root;
}

// Publishing into the in-package copy would list the published files in the next publish and pack.
void CheckOutputFolder(const std::string& outDir, const std::string& inPackageRoot) {
  std::error_code error;
  if (fs::exists(outDir, error) && !fs::is_directory(outDir, error))
    throw GF::Error(fmt::format("{0}: the output is not a folder", outDir));
  std::error_code outError;
  std::error_code rootError;
  const fs::path out = fs::weakly_canonical(outDir, outError);
  const fs::path root = fs::weakly_canonical(inPackageRoot, rootError);
  const fs::path inside = out.lexically_relative(root);
  if (!outError && !rootError && !inside.empty() && *inside.begin() != "..")
    throw GF::Error(fmt::format("{0}: the output folder lies inside the in-package copy {1}", outDir, inPackageRoot));
}

// The game's own list shows that it was packed; without it the folder holds no pack output to publish.
void CheckPacked(const std::string& inPackageRoot, const std::string& platformName) {
  const std::string list = inPackageRoot + "/" + ResPathMgr::BundleDirName() + "/" + platformName + "/" +
                           pack::kVersionListName;
  std::error_code error;
  if (!fs::is_regular_file(list, error))
    throw GF::Error(fmt::format("{0}: missing; the game has not been packed for this platform (gfhost pack)", list));
}

// The patch index, then the statement (and the bare signature that clients before statements check),
// go up before the list they vouch for; a publish without them takes away what would no longer match.
void WriteList(publish::PublishStore& store, const std::string& key, const std::vector<pack::ListedFile>& files,
               const std::string& platform, const std::string& version, const std::string& secretKey,
               const std::optional<std::string>& patchIndex) {
  using Caching = publish::PublishStore::Caching;
  const GF::Utils::Bytes zipped = GF::Utils::FileUtils::Zip(pack::VersionListText(files));
  const std::string bytes(zipped.begin(), zipped.end());
  const std::string signature = key + HotUpdate::ListSignature::Suffix;
  const std::string statement = key + HotUpdate::ListStatement::Suffix;
  const std::string index = key + HotUpdate::PatchIndex::Suffix;
  if (patchIndex) {
    store.Write(index, *patchIndex, Caching::Revalidate);
  } else {
    store.Remove(index);
  }
  if (secretKey.empty()) {
    store.Remove(signature);
    store.Remove(statement);
  } else {
    store.Write(signature, HotUpdate::ListSignature::Sign(bytes, secretKey), Caching::Revalidate);
    store.Write(statement, HotUpdate::ListStatement::Write(platform, version, bytes, secretKey, patchIndex),
                Caching::Revalidate);
  }
  store.Write(key, bytes, Caching::Revalidate);
}

// The signed pointer beside latest/<Platform>.txt, stamped with the time of this publish.
void WritePointer(publish::PublishStore& store, const std::string& key, const std::string& platform,
                  const std::string& version, const std::string& secretKey) {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  store.Write(key, HotUpdate::LatestPointer::Write(platform, {version, now}, secretKey),
              publish::PublishStore::Caching::Revalidate);
}

// The patches from every --delta-from version, and their index text; nullopt without --delta-from.
std::optional<std::string> PublishAllPatches(const PublishOptions& options, publish::PublishStore& store,
                                             const std::string& inPackage, const std::string& platformName,
                                             const std::vector<pack::ListedFile>& files,
                                             const std::string& versionFolder) {
  if (options.deltaFrom.empty()) return std::nullopt;
  std::vector<HotUpdate::PatchIndex::Entry> entries;
  for (const std::string& spec : options.deltaFrom) {
    const publish::DeltaSource source = publish::OpenDeltaSource(spec, store, platformName);
    std::vector<HotUpdate::PatchIndex::Entry> made =
        publish::PublishPatches(source, store, inPackage, platformName, files, versionFolder);
    std::printf("gfhost publish: %zu patch(es) from %s\n", made.size(), source.version.c_str());
    entries.insert(entries.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  }
  return HotUpdate::PatchIndex::Write(entries);
}

// The secret key to sign with ("" for none), checked against the game's own public key.
std::string SigningKey(const PublishOptions& options) {
  const std::string gameKey = publish::GamePublicKey(options.gameDir);
  if (options.signKey.empty()) {
    if (!gameKey.empty())
      std::fprintf(stderr, "gfhost publish: warning: the game checks signatures (\"updatePublicKey\"), and its "
                           "clients refuse this unsigned publish; publish with --sign-key\n");
    return "";
  }
  const std::string secret = publish::ReadSecretKey(options.signKey);
  const std::string publicKey = publish::CheckSigningKey(options.signKey, secret, gameKey);
  if (gameKey.empty())
    std::printf("gfhost publish: signed with the key whose public half is %s; the game has no \"updatePublicKey\", "
                "so its clients do not check signatures\n",
                publicKey.c_str());
  return secret;
}

std::string LatestNote(const publish::LatestOutcome& latest, const std::string& version) {
  if (!latest.written) return fmt::format("latest stays {0}", latest.newer);
  return fmt::format("latest is {0}", version);
}

}  // namespace

int Publish(const PublishOptions& options) {
  try {
    publish::CheckPublishVersion(options.version);
    if (!options.s3Endpoint.empty() && !options.outDir.starts_with(publish::kS3Scheme))
      throw GF::Error("--s3-endpoint goes with --out s3://BUCKET/PREFIX");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost publish: %s\n", e.what());
    return kExitUsage;
  }
  try {
    const std::string platformName = BundleFolderOf(options.platform);
    const std::string inPackage = CheckedInPackageRoot(options.gameDir);
    const bool toS3 = options.outDir.starts_with(publish::kS3Scheme);
    if (!toS3) CheckOutputFolder(options.outDir, inPackage);
    CheckPacked(inPackage, platformName);
    publish::CheckPackageVersion(inPackage, options.version, options.force);
    const std::string secretKey = SigningKey(options);
    if (!toS3) pack::RemoveStaleLeftovers(options.outDir, true);
    const std::unique_ptr<publish::PublishStore> store = toS3
                                                             ? publish::OpenS3Store(options.outDir, options.s3Endpoint)
                                                             : publish::OpenFolderStore(options.outDir);

    // The writable "version.txt" is the update's commit mark, written by the client once every file is
    // in; a listed one would be downloaded among the others and mark an unfinished update as done.
    const std::vector<pack::ListedFile> files =
        pack::ListInPackageFiles(inPackage, platformName, {HotUpdate::Version::VersionFileName});
    if (files.empty()) throw GF::Error(fmt::format("{0}: no file to publish for {1}", inPackage, platformName));
    const std::string versionFolder = GF::Utils::Common::GetBaseVersion(options.version);
    int copied = 0;
    {
      ProgressBar progress(stderr, "publish " + platformName, static_cast<int>(files.size()));
      for (const pack::ListedFile& file : files) {
        progress.Step(file.name);
        if (publish::PublishHashedFile(*store, inPackage, file, versionFolder)) ++copied;
      }
    }
    const std::optional<std::string> patchIndex =
        PublishAllPatches(options, *store, inPackage, platformName, files, versionFolder);
    const std::string list = publish::VersionListKey(platformName, options.version);
    WriteList(*store, list, files, platformName, options.version, secretKey, patchIndex);
    const std::string latestBase = "latest/" + platformName;
    const publish::LatestOutcome latest = publish::UpdateLatest(*store, latestBase + ".txt", options.version);
    if (latest.written && !secretKey.empty())
      WritePointer(*store, latestBase + HotUpdate::LatestPointer::Suffix, platformName, options.version, secretKey);

    std::printf("gfhost publish: %s for %s in %s: %zu files, %d copied, %zu already there; %s\n",
                options.version.c_str(), platformName.c_str(), store->Where(versionFolder).c_str(), files.size(),
                copied, files.size() - static_cast<size_t>(copied), LatestNote(latest, options.version).c_str());
    if (!secretKey.empty())
      std::printf("gfhost publish: signed: %s%s and %s%s\n", store->Where(list).c_str(),
                  HotUpdate::ListStatement::Suffix, store->Where(latestBase).c_str(),
                  HotUpdate::LatestPointer::Suffix);
    if (const std::string summary = store->Summary(); !summary.empty())
      std::printf("gfhost publish: %s\n", summary.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost publish: %s\n", e.what());
    return kExitFailure;
  }
}

}  // namespace gfapp
