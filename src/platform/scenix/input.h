#pragma once
// What the player does, as the scripts and components read it: one consistent snapshot per frame, taken
// at the frame's input stage from the input source (input_source.h). Screen positions are pixels from
// the bottom-left corner.
//
// The primary pointer is mouse button 0, or on a touch screen the first finger: while fingers are down,
// button 0, mousePosition and the "Mouse X"/"Mouse Y" axes follow the first touch.
//
// Axes: "Mouse X" and "Mouse Y" are the pointer's movement this frame in pixels times 0.1 (the engine's
// default sensitivity); "Mouse ScrollWheel" is the wheel's movement this frame, 0.1 per notch, positive
// away from the player.

#include <string>
#include <string_view>
#include <vector>

#include "scenix/vector.h"

namespace scenix {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the finger's previous report
  float deltaTime = 0.0f;  // unscaled seconds since the finger's previous report
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Touches in the order their fingers went down; an ended or canceled touch is reported for one frame.
  static int touchCount();
  // Throws std::out_of_range outside 0..touchCount()-1.
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }

  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();  // y: wheel notches this frame
  static bool mousePresent() { return true; }
  // Buttons 0 (primary), 1 (secondary), 2 (middle); held, went down this frame, went up this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Throws std::invalid_argument for an axis that is not set up.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

  // Keys by name ("space", "a", "escape", "left shift", ...): held, pressed this frame, released this frame.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  // The text typed this frame (UTF-8), as the keyboard or an input method gave it.
  static const std::string& inputString();
  static bool anyKey();
  static bool anyKeyDown();
};

}  // namespace scenix
