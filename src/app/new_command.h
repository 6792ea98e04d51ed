#pragma once
// `gfhost new DIR`: the smallest complete game, commented, in a new or empty folder.

#include <string>

namespace gfapp {

// Lays the game out in dir (created when missing). Returns the exit code: 0, or 1 when dir holds
// anything already (nothing is written then) or a file cannot be written.
int NewGame(const std::string& dir);

}  // namespace gfapp
