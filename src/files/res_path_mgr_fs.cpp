/*
 * Answers whether a path names a file and, where letter case is to be ignored, how the disk spells
 * it. WalkIgnoringCase goes down a path one component at a time and asks MatchingEntries for
 * candidates only when the given spelling does not exist; FindIgnoringCase adds a last check of
 * the result. ResolveFile chooses between that search and a plain exact test by whether the
 * application runs as the editor. File system errors land in error codes and count as no match.
 */
#include "files/res_path_mgr_fs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "scenix/application.h"

namespace res_path_fs {
namespace fs = std::filesystem;
namespace {

// Folds ASCII letters only, independent of the locale: 'Q' becomes 'q', while the bytes of a
// multi-byte UTF-8 character pass unchanged.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because this form of std::equal reads as many characters of
  // `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// Entries of `directory` whose names equal `name` ignoring case: exact spelling first, then name order.
std::vector<fs::directory_entry> MatchingEntries(const fs::path& directory, std::string_view name) {
  std::vector<fs::directory_entry> found;
  std::error_code ec;
  // An empty path cannot be iterated, so it is replaced by ".". A directory that cannot be opened
  // gives an empty result.
  for (fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (EqualsIgnoringCase(it->path().filename().native(), name)) found.push_back(*it);
  }
  std::sort(found.begin(), found.end(), [name](const fs::directory_entry& a, const fs::directory_entry& b) {
    bool aExact = a.path().filename() == name;
    bool bExact = b.path().filename() == name;
    // Directory order is unspecified, so sorting makes the choice repeatable: for "a.txt" the
    // entries come out as a.txt, A.TXT, A.txt.
    if (aExact != bExact) return aExact;
    return a.path().filename() < b.path().filename();
  });
  return found;
}

bool IsFileEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  // Both calls follow symbolic links, so a dangling link is not a file.
  return entry.exists(ec) && !entry.is_directory(ec);
}

enum class Want { File, Directory };

bool IsWanted(const fs::directory_entry& entry, Want want) {
  std::error_code ec;
  return want == Want::File ? IsFileEntry(entry) : entry.is_directory(ec);
}

// Walks the components, keeping the on-disk spelling of each; inner ones must be directories.
std::optional<fs::path> WalkIgnoringCase(const fs::path& path, Want want) {
  fs::path current = path.root_path();
  fs::path relative = path.relative_path();
  for (auto part = relative.begin(); part != relative.end(); ++part) {
    Want wanted = std::next(part) == relative.end() ? want : Want::Directory;
    std::error_code ec;
    fs::path exact = current / *part;
    // Empty parts (from a trailing slash), "." and ".." do not appear in a directory listing, so
    // they are appended as they stand.
    if (part->empty() || *part == "." || *part == ".." || fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    std::vector<fs::directory_entry> matches = MatchingEntries(current, part->native());
    // Filtering by kind lets "data/a.txt" pass over a plain file named DATA and go on into a
    // directory named Data.
    auto usable = std::find_if(matches.begin(), matches.end(),
                               [wanted](const fs::directory_entry& e) { return IsWanted(e, wanted); });
    if (usable == matches.end()) return std::nullopt;
    current = usable->path();
  }
  return current;
}

}  // namespace

std::string ReplaceBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

std::optional<std::string> FindIgnoringCase(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (IsFile(path)) return path;
  std::optional<fs::path> found = WalkIgnoringCase(fs::path(path), Want::File);
  // The walk accepts an exact name without looking at its kind, so a directory can come back and
  // is turned away here.
  if (!found || !IsFile(found->string())) return std::nullopt;
  return found->string();
}

std::vector<std::string> ListFilesIgnoringCase(const std::string& directory, std::string_view name) {
  std::optional<fs::path> onDisk = fs::path(directory);
  std::error_code ec;
  if (!directory.empty() && !fs::is_directory(*onDisk, ec)) onDisk = WalkIgnoringCase(*onDisk, Want::Directory);
  if (!onDisk) return {};
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : MatchingEntries(*onDisk, name)) {
    if (IsFileEntry(entry)) names.push_back(entry.path().filename().string());
  }
  return names;
}

std::optional<std::string> ResolveFile(const std::string& path) {
  if (scenix::Application::isEditor()) return FindIgnoringCase(path);
  if (IsFile(path)) return path;
  return std::nullopt;
}

}  // namespace res_path_fs
