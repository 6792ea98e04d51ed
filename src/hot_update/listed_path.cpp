#include "hot_update/listed_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "scenix/log.h"

namespace HotUpdate {
namespace {

bool HasDotDotSegment(std::string_view name) {
  while (true) {
    size_t slash = name.find('/');
    if (name.substr(0, slash) == "..") return true;
    if (slash == std::string_view::npos) return false;
    name.remove_prefix(slash + 1);
  }
}

bool HasDrivePrefix(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return name.size() >= 2 && letter(name[0]) && name[1] == ':';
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

}  // namespace

std::string ListedPath::Problem(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.find('\0') != std::string_view::npos) return "NUL byte";
  if (name.front() == '/') return "absolute path";
  if (name.find('\\') != std::string_view::npos) return "backslash";
  if (HasDrivePrefix(name)) return "drive prefix";
  if (HasDotDotSegment(name)) return "\"..\" segment";
  return "";
}

std::optional<std::string> ListedPath::UnderRoot(const std::string& root, const std::string& prefix,
                                                 const std::string& name) {
  std::string problem = Problem(name);
  std::string path = root + prefix + "/" + name;
  if (problem.empty()) {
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
