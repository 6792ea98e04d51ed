#pragma once
// What the recognizer is set to recognize, and the thresholds it uses.
//
// Thresholds (pixels and seconds):
//   tapTolerance 10 px   a finger that stays within this distance of where it went down is a tap or a long
//                        tap; past it, the touch becomes a drag or a swipe. With taps first this holds from
//                        the first frame; with slips first any movement at all starts the drag or swipe.
//   longTapTime 1.0 s    held still this long, a touch becomes a long tap (and is no tap when it ends)
//   doubleTapTime 0.3 s  a tap that ends within this time of the previous tap's end, within tapTolerance
//                        of it, is a double tap; the first tap was already reported as a simple tap
//   swipe speed: none    any movement past the tolerance counts, however slow; the record's direction is
//                        the eight-way direction of the whole movement
//   minPinchLength       pixels the fingers' distance must change before a two-finger gesture is a pinch
//   minTwistAngle 5°     with twist on, turning this far before the pinch length is reached makes it a
//                        twist (which raises no event here and keeps the gesture from pinching)

#include <memory>
#include <vector>

namespace scenix {
class Camera;
}

namespace gesture {

enum class GesturePriority { Taps, Slips };

struct PickCamera {
  std::weak_ptr<scenix::Camera> camera;
  bool isGui = false;
};

struct GestureSettings {
  bool enabled = true;  // the master switch
  GesturePriority priority = GesturePriority::Slips;
  float tapTolerance = 10.0f;
  float longTapTime = 1.0f;
  float doubleTapTime = 0.3f;
  float minPinchLength = 5.0f;
  float minTwistAngle = 5.0f;
  bool twoFingerGestures = true;
  bool pinch = true;
  bool twist = true;
  bool twoFingerSwipe = true;
  // Touches over UI elements raise the UI-element events; with uiCompatibility the ordinary gestures
  // are raised for them as well (marked isOverGui), otherwise not.
  bool uiMode = true;
  bool uiCompatibility = false;
  // Picking of the scene node under a finger at the start of each gesture.
  bool autoSelect = true;
  std::vector<PickCamera> cameras;  // none: the main camera
  bool pick2D = false;
  int pickable2DLayers = 1;   // layer bit masks
  int pickable3DLayers = -1;
  bool twoFingerPick = true;
};

}  // namespace gesture
