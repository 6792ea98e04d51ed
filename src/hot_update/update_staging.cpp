#include "hot_update/update_staging.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "files/durable_file.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/listed_path.h"
#include "hot_update/version.h"
#include "hot_update/version_files.h"
#include "scenix/log.h"
#include "scenix/text.h"

namespace HotUpdate {
namespace {

namespace fs = std::filesystem;
using scenix::Log;

constexpr std::string_view kVersionLine = "version=";

std::string FolderPath() { return ResPathMgr::DocumentPath() + std::string(UpdateStaging::Folder); }
std::string JournalPath() { return FolderPath() + "/journal"; }
std::string StagedPath(const std::string& name) { return FolderPath() + "/staged/" + name; }

struct Journal {
  std::string version;
  std::vector<std::string> names;
};

std::string JournalText(const Journal& journal) {
  std::string text = std::string(kVersionLine) + journal.version;
  for (const std::string& name : journal.names) text += "\n" + name;
  return text;
}

std::optional<Journal> ReadJournal() {
  std::error_code error;
  if (!fs::is_regular_file(JournalPath(), error)) return std::nullopt;
  std::ifstream in(JournalPath(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  const std::vector<std::string_view> lines = scenix::SplitText(text, '\n');
  if (!in || !lines.front().starts_with(kVersionLine)) {
    Log::Error("hot update: the journal {0} cannot be read; the staged files are discarded", JournalPath());
    return Journal{};
  }
  Journal journal{std::string(lines.front().substr(kVersionLine.size())), {}};
  for (size_t i = 1; i < lines.size(); ++i) journal.names.emplace_back(lines[i]);
  return journal;
}

// Moves what is still staged into place; a file already moved (by a run that was cut short) is skipped.
int CarryOut(const Journal& journal) {
  int moved = 0;
  const std::string root = ResPathMgr::DocumentPath();
  for (const std::string& name : journal.names) {
    const std::string staged = StagedPath(name);
    std::error_code error;
    if (!fs::is_regular_file(staged, error)) continue;
    const std::optional<std::string> target = ListedPath::UnderRoot(root, "", name);
    if (!target) continue;
    fs::rename(staged, *target, error);
    if (error == std::errc::no_such_file_or_directory) {
      // The target's folder is made only when missing: most names land in a folder that is there.
      error.clear();
      fs::create_directories(fs::path(*target).parent_path(), error);
      fs::rename(staged, *target, error);
    }
    if (error) {
      Log::Error("hot update: cannot move {0} into place: {1}", name, error.message());
      continue;
    }
    ++moved;
  }
  return moved;
}

}  // namespace

std::string UpdateStaging::StagedPrefix(const std::string& downloadDir) {
  std::string prefix = std::string(Folder) + "/staged";
  return downloadDir.empty() ? prefix : prefix + "/" + downloadDir;
}

std::string UpdateStaging::ReceivingPath(const std::string& writePrefix, const std::string& name,
                                        const std::string& md5) {
  // Flat and named by the destination and the content it is to have: no listed name can meet another
  // one's partial body, and a partial body is continued only towards the content it was begun for.
  return FolderPath() + "/partial/" + GF::Utils::FileUtils::md5(writePrefix + "/" + name + "=" + md5);
}

void UpdateStaging::ClearLeftovers() {
  std::error_code ignored;
  fs::remove_all(FolderPath() + "/staged", ignored);
}

void UpdateStaging::Commit(const std::vector<std::string>& names, const std::string& version) {
  const Journal journal{version, names};
  GF::Utils::WriteFileDurably(JournalPath(), JournalText(journal));
  CarryOut(journal);
}

void UpdateStaging::Finish() {
  std::error_code ignored;
  // The journal goes first: a crash in the removal below leaves only files nothing will move.
  fs::remove(JournalPath(), ignored);
  fs::remove_all(FolderPath(), ignored);
}

bool UpdateStaging::CompleteInterrupted() {
  const std::optional<Journal> journal = ReadJournal();
  if (!journal) return false;
  const int moved = CarryOut(*journal);
  if (!journal->version.empty()) VersionFiles::WriteWritable(Version::VersionFileName, journal->version);
  Log::Info("hot update: completed the interrupted update to {0} ({1} of {2} file(s) still to move)",
            journal->version, moved, journal->names.size());
  Finish();
  return true;
}

}  // namespace HotUpdate
