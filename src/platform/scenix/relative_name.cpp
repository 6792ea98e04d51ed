/*
 * Checks a name as plain text, without touching the file system, and returns the first problem
 * found or an empty string.
 */
#include "scenix/relative_name.h"

namespace scenix {
namespace {

bool HasDotDotSegment(std::string_view name) {
  // Compares whole segments: "a/../b" yields "a" and then "..", while "a..b" passes. Without a
  // slash left, substr takes the rest.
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

}  // namespace

std::string RelativeNameProblem(std::string_view name) {
  // Has to come first, because front() needs a non-empty name.
  if (name.empty()) return "empty name";
  if (name.find('\0') != std::string_view::npos) return "NUL byte";
  if (name.front() == '/') return "absolute path";
  if (name.find('\\') != std::string_view::npos) return "backslash";
  if (HasDrivePrefix(name)) return "drive prefix";
  if (HasDotDotSegment(name)) return "\"..\" segment";
  return "";
}

}  // namespace scenix
