/*
 * Lays out a new game's files in a folder and prints how to run and edit it. NewGame turns down an
 * occupied folder or an unusable name before it creates anything, then makes the folders, the
 * template files and last the host API files, stopping at the first file that fails.
 */
#include "app/new_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/api_files.h"
#include "app/new_game_files.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

// A path that exists but is not a directory gives false, so a plain file is refused too.
bool IsEmptyOrMissing(const fs::path& dir) {
  std::error_code error;
  if (!fs::exists(dir, error)) return true;
  return fs::is_directory(dir, error) && fs::is_empty(dir, error);
}

// A failed open or write leaves the stream in a failed state, which the flush at the end returns;
// that also covers a parent folder that could not be made. Binary mode keeps the PNG bytes
// unchanged.
bool WriteFile(const fs::path& file, const std::string& content) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int NewGame(const std::string& dir) {
  const fs::path root = fs::absolute(dir).lexically_normal();
  if (!IsEmptyOrMissing(root)) {
    std::fprintf(stderr, "gfhost new: %s is not an empty folder; nothing was written\n", root.c_str());
    return 1;
  }
  std::string product = root.filename().string();
  // A trailing slash leaves the last part empty: for /tmp/demo/ the name demo comes from the
  // parent path.
  if (product.empty()) product = root.parent_path().filename().string();
  // The name goes into Lua strings and JSON as it stands.
  if (product.find_first_of("\"\\") != std::string::npos ||
      std::any_of(product.begin(), product.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    std::fprintf(stderr,
                 "gfhost new: the folder's name \"%s\" becomes the game's name: choose one without quotes, "
                 "backslashes or control characters\n",
                 product.c_str());
    return 2;
  }
  for (const std::string& folder : NewGameFolders()) {
    std::error_code error;
    fs::create_directories(root / folder, error);
  }
  const std::vector<NewGameFile> files = NewGameFiles(product);
  for (const NewGameFile& file : files) {
    if (!WriteFile(root / file.path, file.content)) {
      std::fprintf(stderr, "gfhost new: cannot write %s\n", (root / file.path).c_str());
      // Files written before the failure stay, so the next run refuses this folder until it is
      // emptied.
      return 1;
    }
  }
  // The language server (.luarc.json) and luacheck read the host's API from these.
  if (!WriteHostApiFiles(root.string())) return 1;
  std::printf("gfhost new: the game %s is in %s\n  run it:  gfhost run %s\n  edit:    %s\n", product.c_str(),
              root.c_str(), root.c_str(), (root / files.front().path).c_str());
  return 0;
}

}  // namespace gfapp
