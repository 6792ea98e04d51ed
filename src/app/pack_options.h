#pragma once
// What `gfhost pack` was asked to do.

#include <string>

namespace gfapp {

struct PackOptions {
  std::string gameDir;
  std::string platform = "linux";  // linux|android|ios|windows|macos; linux packs the "Windows" folder
  bool bytecode = false;           // store scripts as Lua bytecode instead of source text
};

// Builds every bundle, the dependency manifest, the configuration bundle, the scripts and the package
// version list. Returns the process exit code: 0, or 1 when the pack failed (nothing half written).
int Pack(const PackOptions& options);

}  // namespace gfapp
