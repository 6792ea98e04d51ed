#pragma once
// Where input comes from: tests and the run's input timelines post raw events here, between frames or
// from a feed (a callback that runs at the start of every input stage, before the snapshot is taken).
//
// The input stage applies the events in the order they came. A finger, button or key changes at most
// once per frame: an event that would change one a second time (a release in the frame of its press, or a
// move of a finger that went down this frame) waits for the next frame, with every event after it, so each
// snapshot is one that a real device could report. Moves of the same finger, or of the mouse, in one
// frame merge into the last position.

#include <functional>
#include <string>

#include "scenix/vector.h"

namespace scenix {

class InputSource {
 public:
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);
  static void MouseMove(Vector2 position);
  static void MouseDown(int button);
  static void MouseUp(int button);
  // Wheel notches, positive away from the player.
  static void Scroll(float notches);
  static void KeyDown(std::string name);
  static void KeyUp(std::string name);
  // Text typed (UTF-8: a key's character, or what an input method composed); Input::inputString.
  static void Text(std::string utf8);

  // Returns an id for RemoveFeed. Feeds run in the order they were added.
  static int AddFeed(std::function<void()> feed);
  static void RemoveFeed(int id);
  // Events posted but not yet applied (tests).
  static int PendingEvents();
};

namespace detail {

// The player loop's input stage: runs the feeds and takes this frame's snapshot.
void SampleInput();
// Back to no fingers, no buttons, no keys and no feeds (engine reset).
void ResetInput();

}  // namespace detail
}  // namespace scenix
