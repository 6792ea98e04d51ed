#include "scenix/input_source.h"

#include <algorithm>
#include <map>

#include "scenix/input_state.h"
#include "scenix/time.h"

namespace scenix {
namespace {

using detail::InputState;
using detail::RawFinger;
using Kind = detail::RawInputEvent::Kind;

void Post(detail::RawInputEvent event) { InputState::Current().queue.push_back(std::move(event)); }

bool ValidButton(int button) { return button >= 0 && button < detail::kMouseButtons; }

// What an event does to the thing it touches, for the one-change-per-frame rule.
enum class Change { None, Move, Press };

}  // namespace

void InputSource::TouchDown(int fingerId, Vector2 position) { Post({Kind::TouchDown, fingerId, position}); }
void InputSource::TouchMove(int fingerId, Vector2 position) { Post({Kind::TouchMove, fingerId, position}); }
void InputSource::TouchUp(int fingerId) { Post({Kind::TouchUp, fingerId}); }
void InputSource::TouchCancel(int fingerId) { Post({Kind::TouchCancel, fingerId}); }
void InputSource::MouseMove(Vector2 position) { Post({Kind::MouseMove, 0, position}); }
void InputSource::MouseDown(int button) { Post({Kind::MouseDown, button}); }
void InputSource::MouseUp(int button) { Post({Kind::MouseUp, button}); }
void InputSource::Scroll(float notches) { Post({Kind::Scroll, 0, {}, notches}); }
void InputSource::KeyDown(std::string name) { Post({Kind::KeyDown, 0, {}, 0.0f, std::move(name)}); }
void InputSource::KeyUp(std::string name) { Post({Kind::KeyUp, 0, {}, 0.0f, std::move(name)}); }
void InputSource::Text(std::string utf8) { Post({Kind::Text, 0, {}, 0.0f, std::move(utf8)}); }

int InputSource::AddFeed(std::function<void()> feed) {
  InputState& state = InputState::Current();
  int id = state.nextFeedId++;
  state.feeds.emplace_back(id, std::move(feed));
  return id;
}

void InputSource::RemoveFeed(int id) {
  auto& feeds = InputState::Current().feeds;
  std::erase_if(feeds, [id](const auto& entry) { return entry.first == id; });
}

int InputSource::PendingEvents() { return static_cast<int>(InputState::Current().queue.size()); }

namespace detail {

void SampleInput() { InputState::Current().Sample(Time::unscaledTime()); }
// Also drops queued events and restarts feed ids at 1, so an id from before the reset may come to
// name another feed.
void ResetInput() { InputState::Current().Reset(); }

InputState& InputState::Current() {
  static InputState state;
  return state;
}

// Feeds go first so that what they post can count in this frame, and touches come before the
// pointer, which follows the first of them.
void InputState::Sample(double now) {
  // A feed may remove itself (or add another) while it runs.
  auto feedsNow = feeds;
  // Runs over the copy, which keeps a feed's function alive while it removes itself. A feed
  // removed by an earlier one is skipped, and one added here first runs in the next Sample.
  for (auto& [id, feed] : feedsNow) {
    bool live = std::any_of(feeds.begin(), feeds.end(), [id = id](const auto& entry) { return entry.first == id; });
    if (live) feed();
  }
  ApplyQueue();
  SnapshotTouches(now);
  SnapshotPointer();
}

void InputState::ApplyQueue() {
  // Changes made in this frame, per finger ("f"), per button ("b") and per key ("k").
  std::map<std::string, Change, std::less<>> changed;
  Change mouseButtons = Change::None;
  while (!queue.empty()) {
    const RawInputEvent& event = queue.front();
    std::string thing;
    Change change = Change::Press;
    switch (event.kind) {
      case Kind::TouchMove: change = Change::Move; [[fallthrough]];
      case Kind::TouchDown:
      case Kind::TouchUp:
      case Kind::TouchCancel: thing = "f" + std::to_string(event.id); break;
      case Kind::MouseMove:
        // The pointer does not move in the frame a button changed: the press keeps its position.
        if (mouseButtons == Change::Press) return;
        change = Change::Move;
        thing = "m";
        break;
      case Kind::MouseDown:
      case Kind::MouseUp: thing = "b" + std::to_string(event.id); break;
      case Kind::KeyDown:
      case Kind::KeyUp: thing = "k" + event.key; break;
      case Kind::Scroll:
      case Kind::Text: change = Change::None; break;
    }
    if (change != Change::None) {
      Change& before = changed[thing];
      if (before == Change::Press) return;
      before = change;
      if (thing[0] == 'b') mouseButtons = Change::Press;
    }
    if (recorder) recorder(event);
    Apply(event);
    queue.pop_front();
  }
}

// Lifted and canceled fingers do not match: they stay in the list only until the snapshot has
// reported them.
RawFinger* InputState::FindFinger(int id) {
  for (RawFinger& finger : fingers)
    if (finger.id == id && (finger.state == RawFinger::State::New || finger.state == RawFinger::State::Down))
      return &finger;
  return nullptr;
}

void InputState::Apply(const RawInputEvent& event) {
  switch (event.kind) {
    case Kind::TouchDown:
      if (RawFinger* finger = FindFinger(event.id)) {
        finger->position = event.position;  // a second press of a finger that is down moves it
      } else {
        fingers.push_back(RawFinger{event.id, event.position, event.position, 0.0, RawFinger::State::New});
      }
      return;
    case Kind::TouchMove:
      if (RawFinger* finger = FindFinger(event.id)) finger->position = event.position;
      return;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (RawFinger* finger = FindFinger(event.id))
        finger->state = event.kind == Kind::TouchUp ? RawFinger::State::Lifted : RawFinger::State::Canceled;
      return;
    case Kind::MouseMove: mouse = event.position; return;
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (ValidButton(event.id)) buttons[static_cast<size_t>(event.id)] = event.kind == Kind::MouseDown;
      return;
    case Kind::Scroll: scrollNotches += event.value; return;
    case Kind::KeyDown: keys.insert(event.key); return;
    case Kind::KeyUp: keys.erase(event.key); return;
    case Kind::Text: typed += event.key; return;
  }
}

void InputState::SnapshotTouches(double now) {
  touches.clear();
  for (RawFinger& finger : fingers) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    // A new finger keeps zero for deltaPosition and deltaTime, as it has no earlier report to
    // measure from.
    if (finger.state == RawFinger::State::New) {
      touch.phase = TouchPhase::Began;
      finger.state = RawFinger::State::Down;
    } else {
      touch.deltaPosition = finger.position - finger.reported;
      touch.deltaTime = static_cast<float>(now - finger.reportedAt);
      if (finger.state == RawFinger::State::Lifted) {
        touch.phase = TouchPhase::Ended;
      } else if (finger.state == RawFinger::State::Canceled) {
        touch.phase = TouchPhase::Canceled;
      } else {
        touch.phase = touch.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    finger.reported = finger.position;
    finger.reportedAt = now;
    touches.push_back(touch);
  }
  // Erased only now, so that the end of the touch is seen in one snapshot.
  std::erase_if(fingers, [](const RawFinger& f) {
    return f.state == RawFinger::State::Lifted || f.state == RawFinger::State::Canceled;
  });
}

bool InputState::PointerSettled() const {
  const auto none = [](const auto& flags) { return std::none_of(flags.begin(), flags.end(), [](bool f) { return f; }); };
  // Exact comparisons: the engine's vector equality would let small movements pile up unseen.
  const bool still = pointer.x == mouse.x && pointer.y == mouse.y && pointerDelta.x == 0.0f && pointerDelta.y == 0.0f;
  return touches.empty() && !pointerByTouch && still &&
         scrollNotches == 0.0f && scroll == 0.0f && held == buttons && none(down) && none(up) && keysDown.empty() &&
         keysUp.empty() && keys == keysHeld;
}

void InputState::SnapshotPointer() {
  // A frame without input leaves the snapshot as the last one made it.
  if (PointerSettled()) return;
  const Vector2 previous = pointer;
  const bool wasHeld = held[0];
  const bool wasByTouch = pointerByTouch;
  pointerByTouch = !touches.empty();
  bool primary = buttons[0];
  if (pointerByTouch) {
    const Touch& first = touches.front();
    primary = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
    mouse = first.position;  // the pointer stays where the finger left the screen
  }
  pointer = mouse;
  // A finger that lands somewhere else is a jump, not a movement.
  pointerDelta = pointerByTouch && (!wasByTouch || touches.front().phase == TouchPhase::Began) ? Vector2::zero
                                                                                              : pointer - previous;
  for (size_t b = 0; b < held.size(); ++b) {
    bool was = b == 0 ? wasHeld : held[b];
    bool now = b == 0 ? primary : buttons[b];
    held[b] = now;
    down[b] = now && !was;
    up[b] = !now && was;
  }
  scroll = scrollNotches;
  scrollNotches = 0.0f;
  inputString = std::move(typed);
  typed.clear();
  keysDown.clear();
  keysUp.clear();
  for (const std::string& key : keys)
    if (!keysHeld.contains(key)) keysDown.insert(key);
  for (const std::string& key : keysHeld)
    if (!keys.contains(key)) keysUp.insert(key);
  keysHeld = keys;
}

}  // namespace detail
}  // namespace scenix
