/*
 * Follows each pointer from begin to end and turns its samples into widget events. Begin stores a
 * Held record with the widget hit, Move and End send to that widget or to the owner set by
 * TakeOver, and Hover separately compares the parent chain under the mouse with the last one.
 * Widgets are held weakly and locked for each delivery, and listeners run under a guard, so one
 * that raises does not stop the others.
 */
#include "paneui/touch_dispatch.h"

#include <algorithm>
#include <cmath>

#include "paneui/root.h"
#include "scenix/exception_report.h"

namespace paneui {
namespace {

// A failing listener is reported and the rest of the frame's input still goes out.
template <class Send>
void DeliverGuarded(Send&& send) {
  try {
    send();
  } catch (...) {
    scenix::ReportException(std::current_exception(), "  in a UI event listener");
  }
}

// Runs from the object itself up to its topmost parent; null gives an empty chain.
std::vector<std::shared_ptr<UIObject>> ParentChain(std::shared_ptr<UIObject> object) {
  std::vector<std::shared_ptr<UIObject>> chain;
  for (; object; object = object->parent()) chain.push_back(object);
  return chain;
}

}  // namespace

// The pointer is good only until touches_ changes.
TouchDispatch::Held* TouchDispatch::Find(int id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Held& t) { return t.id == id; });
  return it == touches_.end() ? nullptr : &*it;
}

std::shared_ptr<UIObject> TouchDispatch::Holder(int touchId) const {
  for (const auto& touch : touches_) {
    if (touch.id != touchId) continue;
    // If the owner has been destroyed, the touch falls back to the widget it began on.
    if (auto owner = touch.owner.lock()) return owner;
    return touch.target.lock();
  }
  return nullptr;
}

void TouchDispatch::Feed(const UIRoot& root, const std::vector<PointerSample>& pointers, float deltaTime) {
  for (const auto& sample : pointers) {
    Held* touch = Find(sample.id);
    switch (sample.phase) {
      case PointerSample::Phase::Began:
        // A begin for an id already held is ignored, so the first widget keeps its capture.
        if (touch == nullptr) Begin(root, sample);
        break;
      case PointerSample::Phase::Held:
        if (touch != nullptr) Move(*touch, sample, deltaTime);
        break;
      case PointerSample::Phase::Ended:
      case PointerSample::Phase::Canceled:
        if (touch != nullptr) {
          Held ended = *touch;
          // Erased before End sends anything, so listeners no longer find the touch and a TakeOver
          // from them does nothing.
          std::erase_if(touches_, [&](const Held& t) { return t.id == sample.id; });
          End(root, std::move(ended), sample);
        }
        break;
    }
  }
}

void TouchDispatch::Begin(const UIRoot& root, const PointerSample& sample) {
  auto target = root.HitTest(sample.position);
  // A touch that begins over nothing is not recorded, so its later samples are ignored.
  if (!target) return;
  touches_.push_back({sample.id, sample.button, target, {}, sample.position, sample.position});
  DeliverGuarded([&] { BubbleEvent(target, events::kTouchBegin, {sample.position, sample.id, sample.button}); });
}

void TouchDispatch::Move(Held& touch, const PointerSample& sample, float deltaTime) {
  const int id = touch.id;
  const bool moved = sample.position.x != touch.last.x || sample.position.y != touch.last.y;
  touch.last = sample.position;
  if (std::hypot(sample.position.x - touch.start.x, sample.position.y - touch.start.y) > kClickSlop) {
    // Never cleared: a pointer that goes 12 units away and comes back is still no click.
    touch.wandered = true;
  }
  const InputInfo input{sample.position, id, touch.button};
  auto owner = touch.owner.lock();
  auto target = touch.target.lock();
  if (moved) {
    DeliverGuarded([&] {
      if (owner) {
        SendEvent(owner, events::kTouchMove, input);
      } else if (target) {
        BubbleEvent(target, events::kTouchMove, input);
      }
    });
  }
  // A listener may have ended or taken over this touch: look it up again.
  Held* still = Find(id);
  if (still == nullptr || !still->owner.expired() || still->wandered || still->longPressed) return;
  // Small moves within the slop still count as holding. With frames of 0.25 seconds, the fourth
  // Held sample reaches 1.0 and sends the long press.
  still->heldFor += deltaTime;
  if (still->heldFor < kLongPressSeconds) return;
  still->longPressed = true;
  if (target) DeliverGuarded([&] { BubbleEvent(target, events::kLongPress, input); });
}

void TouchDispatch::End(const UIRoot& root, Held touch, const PointerSample& sample) {
  const InputInfo input{sample.position, touch.id, touch.button};
  if (auto owner = touch.owner.lock()) {
    DeliverGuarded([&] { SendEvent(owner, events::kTouchEnd, input); });
    return;
  }
  auto target = touch.target.lock();
  // The widget may have been destroyed or disposed while the touch was held.
  if (!target || target->isDisposed()) return;
  DeliverGuarded([&] { BubbleEvent(target, events::kTouchEnd, input); });
  if (sample.phase == PointerSample::Phase::Canceled || touch.wandered || touch.longPressed) return;
  // The end sample never went through Move, so its distance is checked here. An offset of (6, 8)
  // is exactly 10 and still clicks.
  if (std::hypot(sample.position.x - touch.start.x, sample.position.y - touch.start.y) > kClickSlop) return;
  // Hit-tested afresh, because touch-end listeners may have changed what lies here.
  auto under = root.HitTest(sample.position);
  if (!under || !target->Contains(under.get()) || target->isDisposed()) return;
  DeliverGuarded([&] { BubbleEvent(target, events::kClick, input); });
}

void TouchDispatch::TakeOver(int touchId, const std::shared_ptr<UIObject>& owner) {
  Held* touch = Find(touchId);
  if (touch == nullptr || !owner || touch->owner.lock() == owner) return;
  const InputInfo input{touch->last, touchId, touch->button};
  auto previous = touch->owner.lock();
  if (!previous) previous = touch->target.lock();
  // Set before the events go out, so a listener that asks Holder already gets the new owner.
  touch->owner = owner;
  // Those below the new owner lose the touch as if it ended there (a pressed button comes up).
  for (const auto& object : ParentChain(previous)) {
    // For a label in a button in a pane that takes over, the label and the button get the touch
    // end and the pane does not.
    if (object == owner) break;
    DeliverGuarded([&] { SendEvent(object, events::kTouchEnd, input); });
  }
}

void TouchDispatch::Hover(const UIRoot& root, std::optional<scenix::Vector2> mouse) {
  if (!mouse) return;
  // With nothing under the mouse the chain is empty, so everything hovered rolls out.
  const auto chain = ParentChain(root.HitTest(*mouse));
  const auto inChain = [&](const UIObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.get() == object; });
  };
  const InputInfo input{*mouse, -1, 0};
  for (const auto& weak : hovered_) {
    auto was = weak.lock();
    if (was && !inChain(was.get())) DeliverGuarded([&] { SendEvent(was, events::kRollOut, input); });
  }
  // Reversed so that parents roll over before their children. Going from one button to another in
  // the same pane sends the pane nothing.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto& now = *it;
    const bool already =
        std::any_of(hovered_.begin(), hovered_.end(), [&](const auto& weak) { return weak.lock() == now; });
    if (!already) DeliverGuarded([&] { SendEvent(now, events::kRollOver, input); });
  }
  hovered_.assign(chain.begin(), chain.end());
}

}  // namespace paneui
