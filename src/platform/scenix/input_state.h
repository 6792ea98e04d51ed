#pragma once
// The state behind Input and InputSource (engine-internal): the raw devices as the applied events left
// them, and the snapshot of the current frame.

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenix/input.h"

namespace scenix::detail {

inline constexpr int kMouseButtons = 3;

struct RawInputEvent {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Scroll, KeyDown, KeyUp, Text
  };
  Kind kind;
  int id = 0;  // finger or button
  Vector2 position;
  float value = 0.0f;
  std::string key;  // a key's name, or typed text
};

struct RawFinger {
  enum class State { New, Down, Lifted, Canceled };
  int id = 0;
  Vector2 position;
  Vector2 reported;  // position at the last snapshot
  double reportedAt = 0.0;
  State state = State::New;
};

struct InputState {
  static InputState& Current();

  // Applies queued events up to the first that must wait, then builds the snapshot.
  void Sample(double now);
  void Reset() { *this = InputState(); }

  // Raw devices.
  std::deque<RawInputEvent> queue;
  std::vector<RawFinger> fingers;
  Vector2 mouse;
  std::array<bool, kMouseButtons> buttons{};
  std::set<std::string, std::less<>> keys;
  float scrollNotches = 0.0f;
  std::string typed;
  std::vector<std::pair<int, std::function<void()>>> feeds;
  int nextFeedId = 1;
  // Sees each event as it is applied (an input recording).
  std::function<void(const RawInputEvent&)> recorder;

  // This frame's snapshot.
  std::vector<Touch> touches;
  Vector2 pointer;
  Vector2 pointerDelta;
  bool pointerByTouch = false;
  std::array<bool, kMouseButtons> held{}, down{}, up{};
  float scroll = 0.0f;
  std::string inputString;
  std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;

 private:
  void ApplyQueue();
  void Apply(const RawInputEvent& event);
  void SnapshotTouches(double now);
  void SnapshotPointer();
  // Nothing pressed, released, moved or scrolled since the last snapshot, which would stay as it is.
  bool PointerSettled() const;
  RawFinger* FindFinger(int id);
};

}  // namespace scenix::detail
