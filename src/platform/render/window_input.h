#pragma once
// A desktop window's events as the input source's: the left mouse button is the first finger, the wheel
// scrolls, keys go by name. Holding Ctrl, Shift or Alt while dragging adds a second finger mirrored
// about the point where the drag began, so pinch and twist work with one mouse.

#include <string>

#include "scenix/vector.h"

union SDL_Event;

namespace render {

class WindowInput {
 public:
  // Screen points count from the bottom-left corner; SDL's from the top-left of a window this tall.
  void Post(const SDL_Event& event, int windowHeight);

 private:
  scenix::Vector2 ToScreen(int x, int y, int windowHeight) const;
  void Press(scenix::Vector2 point, bool twoFingers);
  void Drag(scenix::Vector2 point);
  void Release();

  bool down_ = false;
  bool second_ = false;
  scenix::Vector2 anchor_;
};

// The engine's key name for an SDL key: SDL's name in lower case ("a", "space", "left shift", "escape",
// "up"); empty for a key without one.
std::string KeyName(int sdlKeycode);

}  // namespace render
