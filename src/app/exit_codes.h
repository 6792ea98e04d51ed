#pragma once
// The exit codes of the commands: 1 when a command fails, 2 for a usage error.

namespace gfapp {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace gfapp
