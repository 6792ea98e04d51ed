/*
 * Checks the shape of a game folder, resolves links to see where an input really lies, and clears
 * what dead processes left behind. The first two answer with a reason text, empty when nothing is
 * wrong, which the caller can report as it stands. Pack runs the layout check before anything
 * else, the file walk in pack_sources.cpp asks about links, and BundleFolderWriter clears
 * leftovers before it stages.
 */
#include "app/pack_inputs.h"

#include <fmt/format.h>

#include <vector>

#include "files/durable_file.h"
#include "script_host/lua_module.h"

namespace gfapp::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingMarker = ".pack-staging-";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Compares path components, not text: /g/Assets/a against /g gives Assets/a, which is inside,
// while /tmp/a gives ../tmp/a, which is outside. An empty result means no relative path exists and
// counts as outside.
bool IsInside(const fs::path& inner, const fs::path& outer) {
  const fs::path relative = inner.lexically_relative(outer);
  return !relative.empty() && *relative.begin() != "..";
}

bool IsStale(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  if (name.starts_with(kStagingMarker)) {
    const long pid = GF::Utils::ProcessIdAfter(name, kStagingMarker);
    // A staging folder stays while its process runs, and also when its name yields no positive
    // process id.
    return pid > 0 && !GF::Utils::IsProcessAlive(pid);
  }
  return GF::Utils::IsStaleTemporaryName(name);
}

}  // namespace

std::string GameLayoutProblem(const std::string& gameDir) {
  const fs::path game(gameDir);
  if (!IsFolder(game / "Assets"))
    return fmt::format("{0} is not a game folder: it has no Assets/ folder (gfhost new DIR lays one out)", gameDir);
  if (IsFolder(game / "Assets/BundleResources")) return "";
  for (std::string_view root : GF::LuaModule::vornFilePath) {
    if (IsFolder(game / root)) return "";
  }
  return fmt::format("{0} is not a game folder: it has neither Assets/BundleResources nor a script root such as {1}",
                     gameDir, GF::LuaModule::vornFilePath[2]);
}

std::string OutsideLinkProblem(const fs::path& file, const fs::path& gameDir) {
  std::error_code error;
  const fs::path resolvedGame = fs::weakly_canonical(gameDir, error);
  // A second call would overwrite the error of the first, so the file is resolved only once the
  // game folder has been.
  const fs::path resolved = error ? fs::path() : fs::weakly_canonical(file, error);
  if (error) return fmt::format("cannot be resolved: {0}", error.message());
  if (IsInside(resolved, resolvedGame)) return "";
  return fmt::format("is a link to {0}, outside the game folder; copy the file in instead", resolved.string());
}

int RemoveStaleLeftovers(const std::string& folder, bool recursive) {
  // Matches are gathered first and deleted after the walk, so that no folder vanishes under the
  // iterator.
  std::vector<fs::path> stale;
  std::error_code error;
  if (!IsFolder(folder)) return 0;
  if (recursive) {
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (!IsStale(*it)) continue;
      stale.push_back(it->path());
      if (it->is_directory()) it.disable_recursion_pending();
    }
  } else {
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      if (IsStale(entry)) stale.push_back(entry.path());
    }
  }
  int removed = 0;
  for (const fs::path& path : stale) {
    std::error_code ignored;
    if (fs::remove_all(path, ignored) > 0) ++removed;
  }
  return removed;
}

}  // namespace gfapp::pack
