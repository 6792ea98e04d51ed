#pragma once
// Touches and the mouse to widget events. The widget under a touch's begin captures it: its moves and
// its end go there even off its rectangle, bubbling up from it. A begin and an end on the same widget,
// moving less than kClickSlop in between, is a click; holding still for kLongPressSeconds is a long
// press (no click follows it). A widget that takes a touch over (a scroll pane dragging) gets the rest
// of it alone, and the objects it took it from are told the touch is gone. The mouse, with no button
// held, rolls over and out of the widgets under it.

#include <memory>
#include <optional>
#include <vector>

#include "paneui/event_context.h"
#include "scenix/vector.h"

namespace paneui {

class UIObject;
class UIRoot;

struct PointerSample {
  enum class Phase { Began, Held, Ended, Canceled };
  int id = 0;  // a finger id, or -1 for the mouse
  Phase phase = Phase::Began;
  scenix::Vector2 position;  // root units
  int button = 0;
};

class TouchDispatch {
 public:
  static constexpr float kClickSlop = 10;
  static constexpr float kLongPressSeconds = 1.0f;

  // One frame of pointers; `deltaTime` in unscaled seconds (long presses).
  void Feed(const UIRoot& root, const std::vector<PointerSample>& pointers, float deltaTime);
  // Where the mouse is when it moved and no button is held; nullopt leaves the roll state as it is.
  void Hover(const UIRoot& root, std::optional<scenix::Vector2> mouse);

  // From now on the touch goes to `owner` alone and is no click.
  void TakeOver(int touchId, const std::shared_ptr<UIObject>& owner);
  // The widget that holds a touch (the one it began on, or the one that took it over); null when none.
  std::shared_ptr<UIObject> Holder(int touchId) const;
  bool AnyTouchHeld() const { return !touches_.empty(); }

 private:
  struct Held {
    int id;
    int button;
    std::weak_ptr<UIObject> target;
    std::weak_ptr<UIObject> owner;  // set once taken over
    scenix::Vector2 start;
    scenix::Vector2 last;
    float heldFor = 0;
    bool wandered = false;  // moved past the click slop
    bool longPressed = false;
  };
  Held* Find(int id);
  void Begin(const UIRoot& root, const PointerSample& sample);
  void Move(Held& touch, const PointerSample& sample, float deltaTime);
  void End(const UIRoot& root, Held touch, const PointerSample& sample);

  std::vector<Held> touches_;
  std::vector<std::weak_ptr<UIObject>> hovered_;  // the object under the mouse and its parents
};

}  // namespace paneui
