#pragma once
// Files made from the live registrations of an environment, never written by hand: the type definitions
// for the Lua language server, the API reference and the luacheck standard.

#include <string>
#include <utility>
#include <vector>

namespace gflua {
class Env;
}  // namespace gflua

namespace gfapp {

// LuaLS definitions: classes, fields, functions with parameters, results and overloads.
std::string LuaTypeDefinitions(const gflua::Env& env);
// One section per namespace, every member with its signature and description.
std::string ApiReference(const gflua::Env& env);
// A luacheck configuration whose standard "gfhost" holds every bound global and field.
std::string LuacheckStandard(const gflua::Env& env);

// Where each file goes below an output folder.
inline constexpr const char* kTypesFile = "types/gfhost.lua";
inline constexpr const char* kReferenceFile = "docs/api.md";
inline constexpr const char* kLintFile = "lint/gfhost.luacheckrc";

// The three files (relative path, text) from the host's own bindings.
std::vector<std::pair<std::string, std::string>> HostApiFiles();
// Writes them below dir; false (with a message on standard error) when one cannot be written.
bool WriteHostApiFiles(const std::string& dir);

// `gfhost types OUTDIR`. Returns the exit code.
int WriteApiFiles(const std::string& outDir);

}  // namespace gfapp
