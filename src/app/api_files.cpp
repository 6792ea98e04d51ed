/*
 * Registers the host's bindings in a fresh Lua environment, renders three texts from it in memory
 * and writes them below an output folder, stopping at the first file that fails.
 */
#include "app/api_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "gflua/env.h"
#include "script_host/lua_bindings.h"

namespace gfapp {

std::vector<std::pair<std::string, std::string>> HostApiFiles() {
  gflua::Env env;
  GF::RegisterBindings(env);
  return {{kTypesFile, LuaTypeDefinitions(env)}, {kReferenceFile, ApiReference(env)}, {kLintFile, LuacheckStandard(env)}};
}

bool WriteHostApiFiles(const std::string& dir) {
  for (const auto& [name, text] : HostApiFiles()) {
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Flushing first brings out errors that buffering would hide. A folder that could not be
    // created shows up here too, because the stream then never opened.
    if (!out.flush()) {
      std::fprintf(stderr, "gfhost: cannot write %s\n", path.string().c_str());
      return false;
    }
  }
  return true;
}

int WriteApiFiles(const std::string& outDir) {
  if (!WriteHostApiFiles(outDir)) return 1;
  std::printf("gfhost types: %s, %s and %s are in %s\n", kTypesFile, kReferenceFile, kLintFile, outDir.c_str());
  return 0;
}

}  // namespace gfapp
