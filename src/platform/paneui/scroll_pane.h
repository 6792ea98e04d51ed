#pragma once
// Scrolling for a component: its children are its content, shown through the component's rectangle
// (which clips them) at minus the scroll position. A drag that passes kDragThreshold along a scrolling
// axis takes the touch over (the click under it is cancelled), moves the content with the finger
// (resisting past the ends), and on release coasts on with the finger's speed, slowing down, then
// springs back inside the ends. The wheel scrolls kWheelStep per notch. Every change of the position
// sends "onScroll" to the component.

#include <memory>
#include <optional>

#include "scenix/vector.h"

namespace paneui {

class EventContext;
class UIComponent;
class UIObject;

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollPane : public std::enable_shared_from_this<ScrollPane> {
 public:
  static constexpr float kDragThreshold = 10;
  static constexpr float kWheelStep = 60;
  // The coasting speed keeps this share of itself after one second.
  static constexpr float kCoastKeptPerSecond = 0.05f;
  static constexpr float kStopSpeed = 8;  // units per second
  static constexpr float kSpringRate = 12;

  ScrollPane(UIComponent& owner, ScrollDirection direction);

  ScrollDirection direction() const { return direction_; }
  scenix::Vector2 position() const { return pos_; }
  float posX() const { return pos_.x; }
  float posY() const { return pos_.y; }
  // Clamped inside the ends; stops any coasting.
  void SetPosition(float x, float y);
  // The size of the content: measured from the children unless a widget sets it (a virtual list).
  scenix::Vector2 contentSize() const;
  void SetContentSize(std::optional<scenix::Vector2> size) { contentSize_ = size; }
  scenix::Vector2 viewSize() const;
  scenix::Vector2 maxPosition() const;
  // Scrolls as little as needed to show the rectangle (content coordinates), or the child.
  void ScrollToView(float x, float y, float width, float height);
  void ScrollToView(const UIObject& child);
  bool isDragging() const { return dragging_; }
  bool isMoving() const { return coasting_; }
  scenix::Vector2 velocity() const { return velocity_; }

  // The owner hands it the events that reach the owner.
  void Handle(EventContext& context);

 private:
  void Begin(const EventContext& context);
  void Drag(const EventContext& context);
  void Release();
  void Apply(scenix::Vector2 position);
  bool Coast(float deltaTime);
  bool Along(int axis) const;
  UIComponent* Owner() const;

  std::weak_ptr<UIObject> owner_;
  ScrollDirection direction_;
  scenix::Vector2 pos_;
  std::optional<scenix::Vector2> contentSize_;
  scenix::Vector2 velocity_;
  // The touch that may become a drag.
  int touchId_ = 0;
  bool tracking_ = false;
  bool dragging_ = false;
  bool coasting_ = false;
  bool ticking_ = false;  // a coasting ticker is on the stage
  scenix::Vector2 touchStart_;
  scenix::Vector2 posAtStart_;
  scenix::Vector2 lastTouch_;
  double lastMoveTime_ = 0;
};

}  // namespace paneui
