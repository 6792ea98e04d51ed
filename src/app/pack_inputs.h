#pragma once
// What the tools check about the folders they are given before they read or write anything: that a
// game folder looks like one, that no input is a link leading outside it, and what killed runs left.

#include <filesystem>
#include <string>

namespace gfapp::pack {

// Why `gameDir` is not a game folder (no Assets/ with bundle resources or a script root); "" when it is.
std::string GameLayoutProblem(const std::string& gameDir);

// Why `file` cannot be read as an input of the game at `gameDir`: it (or a folder on its way) is a link
// whose target lies outside the game folder. "" otherwise.
std::string OutsideLinkProblem(const std::filesystem::path& file, const std::filesystem::path& gameDir);

// Removes what runs killed before they could clean up left in `folder`: ".pack-staging-<pid>" folders
// and "*.tmp-<pid>" files of processes that are gone (below `folder` at every depth when `recursive`).
// Returns how many were removed.
int RemoveStaleLeftovers(const std::string& folder, bool recursive);

}  // namespace gfapp::pack
