#pragma once
// File tests for the path resolver. The editor identities emulate the development machines, whose file
// systems find a name whatever its letter case and report the name as stored; on this host that is done by
// listing directories and comparing names with ASCII case folding.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace res_path_fs {

std::string ReplaceBackslashes(std::string path);

// An existing entry that is not a directory, with the exact name given.
bool IsFile(const std::string& path);

// The path as stored on disk of the file that `path` names when letter case is ignored in every component
// (an exact name wins over other spellings); nullopt when there is none.
std::optional<std::string> FindIgnoringCase(const std::string& path);

// Names of the files in `directory` (found ignoring case, "" = current directory) equal to `name` ignoring
// case, the exact spelling first and the rest in name order.
std::vector<std::string> ListFilesIgnoringCase(const std::string& directory, std::string_view name);

// What the running identity's file system opens for `path`: itself, or in the editor identities the
// spelling on disk. nullopt when no such file exists.
std::optional<std::string> ResolveFile(const std::string& path);

}  // namespace res_path_fs
