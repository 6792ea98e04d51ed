#pragma once
// The files of a new game, by their path below the game folder.

#include <string>
#include <vector>

namespace gfapp {

struct NewGameFile {
  std::string path;
  std::string content;
};

// productName names the game in its build settings and its log lines. The first file is Bootstrap.lua.
std::vector<NewGameFile> NewGameFiles(const std::string& productName);
// The Lua scripts alone, "{name}" still standing for the product name.
std::vector<NewGameFile> NewGameScripts();

// The folders a game has even while they are empty (the script roots, the in-package copy).
const std::vector<std::string>& NewGameFolders();

}  // namespace gfapp
