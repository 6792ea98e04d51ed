/*
 * Guards runs from packed bundles with two checks that share the platform's bundle folder and the
 * pack command they suggest. The first looks for the manifest bundle and throws when it is absent.
 * The second compares script times with the newest bundle file and only logs a warning.
 */
#include "app/bundle_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/platform_names.h"
#include "files/errors.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

// Limits the names in the warning, not the count: five changed scripts show as 5, with three paths
// and "...".
constexpr std::size_t kScriptsNamed = 3;

fs::path BundleFolder(const RunOptions& options) {
  std::string folder = BundleFolderOf(options.platform);
  return fs::path(options.gameDir) / "Assets" / "StreamingAssets" / "Bundles" / folder;
}

// The dependency manifest bundle, named after the folder, is what every run from bundles reads first.
fs::path ManifestOf(const RunOptions& options) {
  return BundleFolder(options) / BundleFolderOf(options.platform);
}

fs::file_time_type NewestFileIn(const fs::path& folder) {
  // The least possible time is also the answer for a folder that cannot be read or is empty; every
  // script then counts as newer.
  fs::file_time_type newest = fs::file_time_type::min();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) newest = std::max(newest, entry.last_write_time(error));
  }
  return newest;
}

// The pack command for the platform this run plays.
std::string PackCommand(const RunOptions& options) {
  return fmt::format("gfhost pack {0}{1}", options.gameDir,
                     options.platform == "linux" ? "" : " --platform " + options.platform);
}

}  // namespace

void RequirePackedBundles(const RunOptions& options) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as missing instead of raising a
  // filesystem error.
  if (fs::is_regular_file(ManifestOf(options), error)) return;
  throw GF::Error(fmt::format("{0} has no bundles for {1} yet (no {2}); run `{3}` first", options.gameDir,
                              options.platform, fs::relative(ManifestOf(options), options.gameDir).string(),
                              PackCommand(options)));
}

void WarnOfScriptsNewerThanTheBundles(const RunOptions& options) {
  const fs::file_time_type packed = NewestFileIn(BundleFolder(options));
  std::vector<std::string> newer;
  std::size_t count = 0;
  for (std::string_view root : GF::LuaModule::vornFilePath) {
    // A script root the game lacks sets the error, which ends the loop for that root without
    // failing the run.
    std::error_code error;
    for (fs::recursive_directory_iterator it(fs::path(options.gameDir) / root, error), end; !error && it != end;
         it.increment(error)) {
      // Equal times count as packed.
      if (!it->is_regular_file(error) || it->last_write_time(error) <= packed) continue;
      if (++count <= kScriptsNamed) newer.push_back(fs::relative(it->path(), options.gameDir).string());
    }
  }
  if (count == 0) return;
  scenix::Log::Warning("gfhost: {0} script file(s) changed after the bundles were packed ({1}{2}); this run plays "
                       "the packed ones: run `{3}` to play the edits",
                       count, fmt::join(newer, ", "), count > newer.size() ? ", ..." : "", PackCommand(options));
}

}  // namespace gfapp
