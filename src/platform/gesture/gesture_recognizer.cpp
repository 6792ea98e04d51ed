/*
 * Turns frames of touches into gesture events. Process advances the one-finger or the two-finger
 * track, of which at most one is active, and then starts a new one if none is left. A track begins
 * as Pending, takes a kind once the fingers have moved or waited enough, and keeps it to the end.
 * Fingers in `spent_` are still down but may not start anything. Handlers run inside Process and
 * may call Reset, which empties the tracks.
 */
#include "gesture/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

namespace gesture {
namespace {

using scenix::Touch;
using scenix::TouchPhase;
using scenix::Vector2;

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

bool Lifting(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Movement within the tolerance has no direction. Otherwise (10, 9) is at about 42 degrees, 42 /
// 45 rounds to 1, and the answer is UpRight. Left comes out as 4 or -4, on either side of the 180
// degree seam, and so falls to the default.
SwipeDirection DirectionOf(const Vector2& v, float tolerance) {
  if (v.magnitude() <= tolerance) return SwipeDirection::None;
  // Eight sectors of 45 degrees, centred on the axes and the diagonals.
  float angle = std::atan2(v.y, v.x) * kRadToDeg;
  int sector = static_cast<int>(std::lround(angle / 45.0f));
  switch (sector) {
    case 0: return SwipeDirection::Right;
    case 1: return SwipeDirection::UpRight;
    case 2: return SwipeDirection::Up;
    case 3: return SwipeDirection::UpLeft;
    case -1: return SwipeDirection::DownRight;
    case -2: return SwipeDirection::Down;
    case -3: return SwipeDirection::DownLeft;
    default: return SwipeDirection::Left;
  }
}

float AngleOf(const Vector2& a, const Vector2& b) { return std::atan2(b.y - a.y, b.x - a.x) * kRadToDeg; }

// The signed turn the short way round, from -180 up to but not including 180. From -170 to 170 is
// 340; adding 540 gives 880, the remainder by 360 is 160, and the result is -20. The 540 keeps the
// fmod argument positive for angles from atan2.
float DeltaAngle(float to, float from) {
  float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return d;
}

}  // namespace

Pick GestureRecognizer::PickAt(const Vector2& point, bool isTwoFinger) const {
  if (!picker_) return {};
  if (isTwoFinger && (!settings_.twoFingerGestures || !settings_.twoFingerPick)) return {};
  return picker_(point, isTwoFinger, settings_);
}

// Deltas are measured from the track's `last` and `lastTime`, so the record must be built before
// the update methods move those on. The callers fill in isOverGui and the two-finger distances.
Gesture GestureRecognizer::Record(const Track& track, const Vector2& position, double now, int touchCount) const {
  Gesture g;
  g.fingerIndex = track.finger;
  g.touchCount = touchCount;
  g.startPosition = track.start;
  g.position = position;
  g.deltaPosition = position - track.last;
  g.actionTime = static_cast<float>(now - track.startTime);
  g.deltaTime = static_cast<float>(now - track.lastTime);
  g.swipeVector = position - track.start;
  g.swipeLength = g.swipeVector.magnitude();
  g.swipe = DirectionOf(g.swipeVector, settings_.tapTolerance);
  g.pickedObject = track.pick.object;
  g.pickedCamera = track.pick.camera;
  g.isGuiCamera = track.pick.isGuiCamera;
  return g;
}

// Raises nothing: a gesture in progress ends without Cancel or TouchUp. With `spent_` emptied,
// fingers still down count as fresh again.
void GestureRecognizer::Reset() {
  one_.reset();
  two_.reset();
  spent_.clear();
  last_tap_.reset();
}

void GestureRecognizer::Process(const std::vector<Touch>& touches, double now) {
  if (!settings_.enabled) {
    Reset();
    return;
  }
  const int count = static_cast<int>(touches.size());
  auto find = [&](int finger) -> const Touch* {
    for (const Touch& t : touches)
      if (t.fingerId == finger) return &t;
    return nullptr;
  };

  if (two_) {
    const Touch* a = find(two_->finger);
    const Touch* b = find(two_->second);
    // The record uses the last known midpoint, since a finger may be gone from the frame; its
    // deltaPosition is therefore zero.
    if (!a || !b || a->phase == TouchPhase::Canceled || b->phase == TouchPhase::Canceled || count > 2) {
      EndTwo(true, Record(*two_, two_->last, now, count));
    } else {
      UpdateTwo(*a, *b, now, count);
    }
  } else if (one_) {
    const Touch* touch = find(one_->finger);
    const Touch* newcomer = nullptr;
    for (const Touch& t : touches)
      if (t.fingerId != one_->finger && t.phase == TouchPhase::Began) newcomer = &t;
    if (!touch || newcomer) {
      // A second finger turns the touch into something else.
      if (!one_->overUi || settings_.uiCompatibility) Raise(GestureEvent::Cancel, Record(*one_, one_->last, now, count));
      spent_.insert(one_->finger);
      one_.reset();
      if (touch && newcomer && count == 2 && settings_.twoFingerGestures && !Lifting(*touch)) {
        // The finger carries on in the pair, so the mark just set is taken back. EndTwo sets it
        // again.
        spent_.erase(touch->fingerId);
        StartTwo(*touch, *newcomer, now);
      }
    } else {
      UpdateOne(*touch, now, count);
    }
  }

  // This also runs in the frame in which a gesture has just ended.
  if (!one_ && !two_) {
    std::vector<const Touch*> fresh;
    bool began = false;
    for (const Touch& t : touches) {
      if (Lifting(t) || spent_.contains(t.fingerId)) continue;
      fresh.push_back(&t);
      began = began || t.phase == TouchPhase::Began;
    }
    // Both starts need every touch in the frame to be fresh. If a spent finger is still down when
    // another lands, `count` is 2 but `fresh` holds 1, so the newcomer is spent as well.
    if (began && count == 1 && fresh.size() == 1) {
      StartOne(*fresh[0], now, count);
    } else if (began && count == 2 && fresh.size() == 2 && settings_.twoFingerGestures) {
      StartTwo(*fresh[0], *fresh[1], now);
    } else if (began) {
      for (const Touch* t : fresh) spent_.insert(t->fingerId);
    }
  }
  // Comes last because EndTwo marks both fingers: the one that lifted is released here at once,
  // while the other stays spent until its own lift.
  for (const Touch& t : touches)
    if (Lifting(t)) spent_.erase(t.fingerId);
}

void GestureRecognizer::StartOne(const Touch& touch, double now, int touchCount) {
  OneFinger one;
  one.finger = touch.fingerId;
  one.start = one.last = touch.position;
  one.startTime = one.lastTime = now;
  one.overUi = settings_.uiMode && ui_query_ && ui_query_(touch.position);
  // A touch over the UI picks nothing, so if its ordinary events are on, moving makes it a swipe
  // and not a drag.
  if (settings_.autoSelect && !one.overUi) one.pick = PickAt(touch.position, false);
  one_ = std::move(one);
  Gesture record = Record(*one_, touch.position, now, touchCount);
  record.isOverGui = one_->overUi;
  if (one_->overUi) Raise(GestureEvent::OverUIElement, record);
  if (!one_->overUi || settings_.uiCompatibility) Raise(GestureEvent::TouchStart, record);
}

void GestureRecognizer::UpdateOne(const Touch& touch, double now, int touchCount) {
  OneFinger& one = *one_;
  Gesture record = Record(one, touch.position, now, touchCount);
  record.isOverGui = one.overUi;
  const bool ordinary = !one.overUi || settings_.uiCompatibility;
  const bool ended = touch.phase == TouchPhase::Ended;

  if (touch.phase == TouchPhase::Canceled) {
    if (ordinary) Raise(GestureEvent::Cancel, record);
    if (one.overUi) Raise(GestureEvent::UIElementTouchUp, record);
    one_.reset();
    return;
  }
  if (one.overUi) Raise(ended ? GestureEvent::UIElementTouchUp : GestureEvent::OverUIElement, record);
  if (ordinary) {
    if (!ended) Raise(GestureEvent::TouchDown, record);
    if (ended) {
      EndOne(touch, record);
    } else if (one.kind == OneKind::Pending) {
      float moved = (touch.position - one.start).magnitude();
      // With a tolerance of 10, a finger 8 away from its start stays Pending under Taps, but
      // begins a drag or swipe under another priority. The distance is from the start, so slow
      // movement adds up.
      bool slipped = settings_.priority == GesturePriority::Taps ? moved > settings_.tapTolerance : moved > 0.0f;
      // Tested before the hold time, so a finger that has slipped cannot become a long tap.
      if (slipped) {
        one.kind = one.pick.object ? OneKind::Drag : OneKind::Swipe;
        Raise(one.kind == OneKind::Drag ? GestureEvent::DragStart : GestureEvent::SwipeStart, record);
      } else if (now - one.startTime >= settings_.longTapTime) {
        one.kind = OneKind::LongTap;
        Raise(GestureEvent::LongTapStart, record);
      }
    } else if (one.kind == OneKind::LongTap) {
      Raise(GestureEvent::LongTap, record);
    } else if (record.deltaPosition != Vector2::zero) {
      Raise(one.kind == OneKind::Drag ? GestureEvent::Drag : GestureEvent::Swipe, record);
    }
  }
  if (!one_) return;  // a handler reset the recognizer
  if (ended) {
    if (ordinary) Raise(GestureEvent::TouchUp, record);
    one_.reset();
    return;
  }
  one_->last = touch.position;
  one_->lastTime = now;
}

void GestureRecognizer::EndOne(const Touch& touch, Gesture& record) {
  OneFinger& one = *one_;
  switch (one.kind) {
    case OneKind::Pending: {
      // A finger held this long or moved past the tolerance, yet lifted before a frame gave it a
      // kind, is no tap and gets only TouchUp.
      if (record.actionTime >= settings_.longTapTime) return;
      if ((touch.position - one.start).magnitude() > settings_.tapTolerance) return;
      const double now = one.startTime + record.actionTime;
      // Time and distance run from release to release. With a doubleTapTime of 0.3, releases at
      // 1.0 and 1.25 make a double tap; the first has already raised SimpleTap.
      if (last_tap_ && now - last_tap_->second <= settings_.doubleTapTime &&
          (touch.position - last_tap_->first).magnitude() <= settings_.tapTolerance) {
        // Forgotten so that a third quick tap counts as a new SimpleTap and not as another double.
        last_tap_.reset();
        Raise(GestureEvent::DoubleTap, record);
      } else {
        last_tap_ = std::make_pair(touch.position, now);
        Raise(GestureEvent::SimpleTap, record);
      }
      return;
    }
    case OneKind::LongTap: Raise(GestureEvent::LongTapEnd, record); return;
    case OneKind::Drag: Raise(GestureEvent::DragEnd, record); return;
    case OneKind::Swipe: Raise(GestureEvent::SwipeEnd, record); return;
  }
}

// The pair is tracked by its midpoint: fingers at (0, 0) and (10, 0) give start (5, 0), distance
// 10 and angle 0. The pick is made at that midpoint, not under each finger.
void GestureRecognizer::StartTwo(const Touch& a, const Touch& b, double now) {
  TwoFingers two;
  two.finger = a.fingerId;
  two.second = b.fingerId;
  two.firstStart = a.position;
  two.secondStart = b.position;
  two.start = two.last = (a.position + b.position) * 0.5f;
  two.startTime = two.lastTime = now;
  two.startDistance = two.lastDistance = Vector2::Distance(a.position, b.position);
  two.startAngle = AngleOf(a.position, b.position);
  if (settings_.autoSelect) two.pick = PickAt(two.start, true);
  two_ = std::move(two);
  Gesture record = Record(*two_, two_->start, now, 2);
  record.twoFingerDistance = two_->startDistance;
  Raise(GestureEvent::TouchStart2Fingers, record);
}

// Compares with the positions at the start, and leaves the kind Pending for another try next frame
// if nothing fits. Fingers moved by (10, 0) and (12, 0) have a positive dot product and a midpoint
// shift of 11, so they move together if the tolerance is below 11. Moved by (-10, 0) and (10, 0),
// they do not, and the distance change of 20 can make a pinch.
void GestureRecognizer::ClassifyTwo(const Touch& a, const Touch& b, float distance, float angle) {
  TwoFingers& two = *two_;
  Vector2 da = a.position - two.firstStart;
  Vector2 db = b.position - two.secondStart;
  Vector2 mid = (a.position + b.position) * 0.5f;
  float change = std::fabs(distance - two.startDistance);
  bool together = Vector2::Dot(da, db) > 0.0f && (mid - two.start).magnitude() > settings_.tapTolerance;
  if (together && two.pick.object) {
    two.kind = TwoKind::Drag;
  } else if (together && settings_.twoFingerSwipe) {
    two.kind = TwoKind::Swipe;
  } else if (settings_.twist && change < settings_.minPinchLength &&
             std::fabs(DeltaAngle(angle, two.startAngle)) >= settings_.minTwistAngle) {
    two.kind = TwoKind::Twist;
  } else if (settings_.pinch && change > 0.0f && change >= settings_.minPinchLength) {
    two.kind = TwoKind::Pinch;
  }
}

void GestureRecognizer::UpdateTwo(const Touch& a, const Touch& b, double now, int touchCount) {
  Vector2 mid = (a.position + b.position) * 0.5f;
  float distance = Vector2::Distance(a.position, b.position);
  Gesture record = Record(*two_, mid, now, touchCount);
  record.twoFingerDistance = distance;
  // Going from a distance of 100 to 90 gives -10, which a pinch reports as Pinch and then PinchIn.
  record.deltaPinch = distance - two_->lastDistance;
  if (Lifting(a) || Lifting(b)) {
    EndTwo(false, record);
    return;
  }
  if (two_->kind == TwoKind::Pending) {
    ClassifyTwo(a, b, distance, AngleOf(a.position, b.position));
    if (two_->kind == TwoKind::Swipe) Raise(GestureEvent::SwipeStart2Fingers, record);
  } else if (two_->kind == TwoKind::Swipe && record.deltaPosition != Vector2::zero) {
    Raise(GestureEvent::Swipe2Fingers, record);
  }
  // A SwipeStart2Fingers or Swipe2Fingers handler may have reset the recognizer.
  if (!two_) return;
  if (two_->kind == TwoKind::Pinch && record.deltaPinch != 0.0f) {
    Raise(GestureEvent::Pinch, record);
    Raise(record.deltaPinch < 0.0f ? GestureEvent::PinchIn : GestureEvent::PinchOut, record);
  }
  if (!two_) return;
  two_->last = mid;
  two_->lastTime = now;
  two_->lastDistance = distance;
}

void GestureRecognizer::EndTwo(bool canceled, const Gesture& record) {
  // Kept because the track is cleared before the event is raised, so handlers run with the gesture
  // already over. A pair still Pending, or a twist, ends without an event unless it is canceled.
  TwoKind kind = two_->kind;
  spent_.insert(two_->finger);
  spent_.insert(two_->second);
  two_.reset();
  if (canceled) {
    Raise(GestureEvent::Cancel2Fingers, record);
  } else if (kind == TwoKind::Pinch) {
    Raise(GestureEvent::PinchEnd, record);
  } else if (kind == TwoKind::Swipe) {
    Raise(GestureEvent::SwipeEnd2Fingers, record);
  } else if (kind == TwoKind::Drag) {
    Raise(GestureEvent::DragEnd2Fingers, record);
  }
}

}  // namespace gesture
