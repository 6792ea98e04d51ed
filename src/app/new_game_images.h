#pragma once
// The pictures of a new game, drawn by code so that the template carries no binary files.

#include <string>

namespace gfapp {

// The atlas page Atlas/GamePage.png: a 64 x 64 star (the sprite "star" of Atlas/Game.atlas.json).
std::string NewGameStarPage();
// The UI package Hello's window panel, 64 x 32 with a light border; the window stretches it.
std::string NewGamePanel();

}  // namespace gfapp
