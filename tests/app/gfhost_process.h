#pragma once
// Runs the real gfhost binary, as a user or a CI script does, and collects what it printed.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gftest {

struct GfhostOutcome {
  int code = -1;
  std::string output;  // standard output and error together
};

// The exit code of `gfhost <arguments>`, its output discarded.
inline int RunGfhost(const std::string& arguments) {
  const std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `gfhost <arguments>` with its output captured through `outputFile`.
inline GfhostOutcome RunGfhost(const std::string& arguments, const std::filesystem::path& outputFile) {
  const std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >" + outputFile.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream text;
  text << std::ifstream(outputFile).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

}  // namespace gftest
