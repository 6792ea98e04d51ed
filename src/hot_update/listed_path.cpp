#include "hot_update/listed_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "hot_update/update_staging.h"
#include "scenix/log.h"
#include "scenix/relative_name.h"

namespace HotUpdate {
namespace {

bool IsInStagingFolder(std::string_view name) {
  const std::string_view first = name.substr(0, name.find('/'));
  if (first.size() != UpdateStaging::Folder.size()) return false;
  // Compared without case: the staging folder must not be reachable on a file system that ignores it.
  for (size_t i = 0; i < first.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(first[i])) != UpdateStaging::Folder[i]) return false;
  }
  return true;
}

// The characters a path segment may hold as they are (RFC 3986 "pchar" without "%").
bool StandsInPath(unsigned char c) {
  return std::isalnum(c) || std::string_view("-._~!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

// Whether `inner` lies below `outer`, component by component.
bool IsBelow(const std::filesystem::path& inner, std::filesystem::path outer) {
  if (outer.filename().empty()) outer = outer.parent_path();  // a trailing "/"
  auto [outerAt, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outerAt == outer.end() && innerAt != inner.end();
}

// The root as the system resolves it; the last answer is kept, as every name of a list shares its root.
const std::filesystem::path& Resolved(const std::string& root, std::error_code& error) {
  static std::string lastRoot;
  static std::filesystem::path lastResolved;
  if (root != lastRoot || lastResolved.empty()) {
    lastResolved = std::filesystem::weakly_canonical(root, error);
    lastRoot = error ? std::string() : root;
  }
  return lastResolved;
}

// Whether root + "/" + relative plainly lies below the root: at least one segment, no "..", and no
// segment that exists is a link (each is looked at without following it). False only means that the
// full resolution must decide. A few lstat calls, where resolving the whole path costs many.
bool PlainlyBelow(const std::string& root, std::string_view relative) {
  std::string path = root;
  int segments = 0;
  bool exists = true;
  while (!relative.empty()) {
    const size_t slash = relative.find('/');
    const std::string_view segment = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") return false;
    ++segments;
    if (!exists) continue;
    if (path.empty() || path.back() != '/') path += '/';
    path += segment;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) return false;
      exists = false;  // nothing below a missing segment exists either
    } else if (S_ISLNK(info.st_mode)) {
      return false;
    }
  }
  return segments > 0;
}

}  // namespace

std::string ListedPath::Problem(std::string_view name) {
  std::string problem = scenix::RelativeNameProblem(name);
  if (problem.empty() && IsInStagingFolder(name)) problem = "inside the update's staging folder";
  return problem;
}

std::string ListedPath::AsUrlPath(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(name.size());
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || StandsInPath(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::optional<std::string> ListedPath::UnderRoot(const std::string& root, const std::string& prefix,
                                                 const std::string& name) {
  std::string problem = Problem(name);
  std::string path = root + prefix + "/" + name;
  if (problem.empty() && !PlainlyBelow(root, prefix + "/" + name)) {
    // Links already in the tree count: the file must land inside the root as the system resolves it.
    std::error_code error;
    const std::filesystem::path& resolvedRoot = Resolved(root, error);
    auto resolved = error ? std::filesystem::path() : std::filesystem::weakly_canonical(path, error);
    if (error) {
      problem = error.message();
    } else if (!IsBelow(resolved, resolvedRoot)) {
      problem = "outside the writable folder";
    }
  }
  if (problem.empty()) return path;
  scenix::Log::Error("Rejected file name from the version list: {0} ({1})", name, problem);
  return std::nullopt;
}

}  // namespace HotUpdate
