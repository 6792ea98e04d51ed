#pragma once
// The gesture recognizer: a state machine fed one frame of touches at a time that raises the events of
// gesture_event.h to its subscribers. It knows nothing of the engine's frame; the component in
// gesture_component.h feeds it from scenix input.
//
// One finger: TouchStart; then each later frame TouchDown, and one of
//   still, up before longTapTime          SimpleTap (or DoubleTap), TouchUp
//   still for longTapTime                 LongTapStart, LongTap each frame, LongTapEnd at the release
//   moving, started on a picked object    DragStart, Drag each frame it moves, DragEnd at the release
//   moving, nothing picked                SwipeStart, Swipe, SwipeEnd
// A canceled touch, or a second finger landing, ends it with Cancel instead. A finger that goes down
// on a UI element in UI mode raises OverUIElement each frame and UIElementTouchUp at the end; its
// ordinary events follow only with UI compatibility on.
// Two fingers (when both are the only ones): TouchStart2Fingers; once they move, either a two-finger
// drag (moving together, started on a picked object), a two-finger swipe (moving together), a twist
// (turning) or a pinch (distance changing), which reports Pinch and PinchIn/PinchOut each frame the
// distance changes; the end of the gesture raises PinchEnd, SwipeEnd2Fingers or DragEnd2Fingers, and a
// third finger or a canceled touch raises Cancel2Fingers. Fingers of a two-finger gesture start nothing
// else until they are lifted.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "gesture/event_hub.h"
#include "gesture/gesture_event.h"
#include "gesture/gesture_settings.h"
#include "gesture/picking.h"
#include "scenix/input.h"

namespace gesture {

class GestureRecognizer {
 public:
  // Raises into its own hub, or into a shared one that outlives it.
  GestureRecognizer() : hub_(&own_hub_) {}
  explicit GestureRecognizer(EventHub& hub) : hub_(&hub) {}
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  EventHub& events() { return *hub_; }
  GestureSettings& settings() { return settings_; }
  const GestureSettings& settings() const { return settings_; }
  void SetPicker(Picker picker) { picker_ = std::move(picker); }
  void SetUiTouchQuery(UiTouchQuery query) { ui_query_ = std::move(query); }
  // The scene node under a point by the current settings; empty without a picker.
  Pick PickAt(const scenix::Vector2& point, bool isTwoFinger) const;

  // One frame: the touches in the order their fingers went down, at `now` (seconds).
  void Process(const std::vector<scenix::Touch>& touches, double now);
  // Forgets every finger and gesture in progress (the master switch went off).
  void Reset();

 private:
  enum class OneKind { Pending, LongTap, Drag, Swipe };
  enum class TwoKind { Pending, Pinch, Twist, Drag, Swipe };

  struct Track {
    int finger = 0;
    scenix::Vector2 start, last;
    double startTime = 0.0, lastTime = 0.0;
    Pick pick;
  };
  struct OneFinger : Track {
    OneKind kind = OneKind::Pending;
    bool overUi = false;
  };
  struct TwoFingers : Track {
    int second = 0;
    TwoKind kind = TwoKind::Pending;
    scenix::Vector2 firstStart, secondStart;
    float startDistance = 0.0f, lastDistance = 0.0f, startAngle = 0.0f;
  };
  void Raise(GestureEvent event, const Gesture& record) { hub_->Raise(event, record); }
  Gesture Record(const Track& track, const scenix::Vector2& position, double now, int touchCount) const;

  void StartOne(const scenix::Touch& touch, double now, int touchCount);
  void UpdateOne(const scenix::Touch& touch, double now, int touchCount);
  void EndOne(const scenix::Touch& touch, Gesture& record);
  void StartTwo(const scenix::Touch& a, const scenix::Touch& b, double now);
  void UpdateTwo(const scenix::Touch& a, const scenix::Touch& b, double now, int touchCount);
  void EndTwo(bool canceled, const Gesture& record);
  void ClassifyTwo(const scenix::Touch& a, const scenix::Touch& b, float distance, float angle);

  GestureSettings settings_;
  Picker picker_;
  UiTouchQuery ui_query_;
  EventHub own_hub_;
  EventHub* hub_;

  std::optional<OneFinger> one_;
  std::optional<TwoFingers> two_;
  std::set<int> spent_;  // fingers that start nothing until they are lifted
  std::optional<std::pair<scenix::Vector2, double>> last_tap_;
};

}  // namespace gesture
