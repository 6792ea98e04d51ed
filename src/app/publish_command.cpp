// gfhost publish GAME_DIR --version V --out DIR: the update-server folder for one version. The hashed
// files go up first, then the version list that names them, then the latest pointer, so a client that
// reads the server mid-publish never finds a list naming files that are not there yet. With a signing
// key the list's signed statement goes up just before the list, and the signed latest pointer after
// the plain one.

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/pack_inputs.h"
#include "app/exit_codes.h"
#include "app/pack_output.h"
#include "app/pack_progress.h"
#include "app/pack_version_list.h"
#include "app/platform_names.h"
#include "app/publish_files.h"
#include "app/publish_options.h"
#include "app/publish_signing.h"
#include "app/publish_version.h"
#include "files/common.h"
#include "files/durable_file.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/latest_pointer.h"
#include "hot_update/list_signature.h"
#include "hot_update/list_statement.h"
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

// The statement (and the bare signature that clients before statements check) goes up before the list
// it vouches for; an unsigned publish takes away what would no longer match.
void WriteList(const std::string& path, const std::vector<pack::ListedFile>& files, const std::string& platform,
               const std::string& version, const std::string& secretKey) {
  const GF::Utils::Bytes zipped = GF::Utils::FileUtils::Zip(pack::VersionListText(files));
  const std::string bytes(zipped.begin(), zipped.end());
  const std::string signature = path + HotUpdate::ListSignature::Suffix;
  const std::string statement = path + HotUpdate::ListStatement::Suffix;
  if (secretKey.empty()) {
    std::error_code ignored;
    fs::remove(signature, ignored);
    fs::remove(statement, ignored);
  } else {
    pack::ReplaceFileIfChanged(signature, HotUpdate::ListSignature::Sign(bytes, secretKey));
    pack::ReplaceFileIfChanged(statement, HotUpdate::ListStatement::Write(platform, version, bytes, secretKey));
  }
  pack::ReplaceFileIfChanged(path, bytes);
}

// The signed pointer beside latest/<Platform>.txt, stamped with the time of this publish.
void WritePointer(const std::string& path, const std::string& platform, const std::string& version,
                  const std::string& secretKey) {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  GF::Utils::WriteFileDurably(path, HotUpdate::LatestPointer::Write(platform, {version, now}, secretKey));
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost publish: %s\n", e.what());
    return kExitUsage;
  }
  try {
    const std::string platformName = BundleFolderOf(options.platform);
    const std::string inPackage = CheckedInPackageRoot(options.gameDir);
    CheckOutputFolder(options.outDir, inPackage);
    CheckPacked(inPackage, platformName);
    publish::CheckPackageVersion(inPackage, options.version, options.force);
    const std::string secretKey = SigningKey(options);
    pack::RemoveStaleLeftovers(options.outDir, true);

    // The writable "version.txt" is the update's commit mark, written by the client once every file is
    // in; a listed one would be downloaded among the others and mark an unfinished update as done.
    const std::vector<pack::ListedFile> files =
        pack::ListInPackageFiles(inPackage, platformName, {HotUpdate::Version::VersionFileName});
    if (files.empty()) throw GF::Error(fmt::format("{0}: no file to publish for {1}", inPackage, platformName));
    const std::string versionFolder = options.outDir + "/" + GF::Utils::Common::GetBaseVersion(options.version);
    int copied = 0;
    {
      ProgressBar progress(stderr, "publish " + platformName, static_cast<int>(files.size()));
      for (const pack::ListedFile& file : files) {
        progress.Step(file.name);
        if (publish::PublishHashedFile(inPackage, file, versionFolder)) ++copied;
      }
    }
    const std::string bundleFolder = ResPathMgr::BundleDirName() + "/" + platformName + "/";
    const std::string list = versionFolder + "/" + bundleFolder + pack::kVersionListName + "." + options.version;
    WriteList(list, files, platformName, options.version, secretKey);
    const std::string latestBase = options.outDir + "/latest/" + platformName;
    const publish::LatestOutcome latest = publish::UpdateLatest(latestBase + ".txt", options.version);
    if (latest.written && !secretKey.empty())
      WritePointer(latestBase + HotUpdate::LatestPointer::Suffix, platformName, options.version, secretKey);

    std::printf("gfhost publish: %s for %s in %s: %zu files, %d copied, %zu already there; %s\n",
                options.version.c_str(), platformName.c_str(), versionFolder.c_str(), files.size(), copied,
                files.size() - static_cast<size_t>(copied), LatestNote(latest, options.version).c_str());
    if (!secretKey.empty())
      std::printf("gfhost publish: signed: %s%s and %s%s\n", list.c_str(), HotUpdate::ListStatement::Suffix,
                  latestBase.c_str(), HotUpdate::LatestPointer::Suffix);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost publish: %s\n", e.what());
    return kExitFailure;
  }
}

}  // namespace gfapp
