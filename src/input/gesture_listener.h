#pragma once
// GF.Input.GestureListener: where touch gestures enter the scripts. The listener subscribes one
// forwarding handler to each of the recognizer's 27 events, reduces each gesture to a few numbers and
// raises its own event lists, to which scripts add and remove handlers. It also passes a handful of
// settings on to the recognizer, casts rays and writes a guarded debug log.
//
// Inst creates a scene object "GestureListener" with the listener and the recognizer beside it (or
// takes a listener already placed in the scene, without a recognizer: the settings then fail). Destroy()
// removes both; the forwarding handlers go with the listener, so no event reaches a destroyed one.

#include <memory>
#include <string>
#include <vector>

#include "gesture/gesture_component.h"
#include "input/event_list.h"
#include "scenix/geometry.h"
#include "scenix/vector.h"
#include "shell/singleton_mono.h"

namespace scenix {
class Camera;
class GameObject;
}  // namespace scenix

namespace GF::Input {

class GestureListener : public SingletonMono<GestureListener> {
 public:
  GestureListener();
  ~GestureListener() override;

  static inline std::shared_ptr<GestureListener> instance;
  static inline std::shared_ptr<gesture::GestureComponent> gesture;

  bool enableLog = false;

  EventList<const gesture::Gesture&> OnAllEvent;  // never raised
  EventList<> OnOverUIElementEvent, OnUIElementTouchUpEvent;
  EventList<float, float> OnDragStartEvent, OnDragEvent;
  EventList<float, float, float, float> OnDragEndEvent;
  EventList<float, float> OnPinchEvent, OnPinchInEvent, OnPinchOutEvent;
  EventList<> OnPinchEndEvent;
  EventList<float, float> OnSimpleTapEvent, OnDoubleTapEvent, OnLongTapStartEvent;
  EventList<float, float, float> OnLongTapEvent;
  EventList<> OnLongTapEndEvent;
  EventList<float, float> OnTouchUpEvent, OnTouchStartEvent, OnTouchDownEvent;
  EventList<float, float> OnSwipeEvent, OnSwipeEndEvent, OnSwipeStartEvent;
  EventList<> OnSwipe2FingersEvent, OnSwipe2FingersEndEvent, OnSwipe2FingersStartEvent;
  EventList<float> OnLateUpdate;
  EventList<> OnCancelEvent, OnCancel2FingersEvent, OnTouchStart2FingersEvent, OnTouchEnd2FingersEvent;

  static std::shared_ptr<GestureListener> Inst();
  // The listener's recognizer defaults: taps first, minimum pinch length 0, no twist, no two-finger swipe.
  static void Init();
  static void Destroy();
  // The scene node under a screen point, by the recognizer's picking (null when nothing is there).
  static std::shared_ptr<scenix::GameObject> GetSceneNodeAt(const scenix::Vector2& point, bool isTwoFinger);

  std::shared_ptr<gesture::GestureComponent> GetGesture() const { return gesture; }
  void SetThisEnable(bool isEnable);
  void SetUIMode(bool value);
  void AddTouchCamera(const std::shared_ptr<scenix::Camera>& camera, bool isGUI);
  void RemoveTouchCamera(const std::shared_ptr<scenix::Camera>& camera);
  void SetAutoSelect(bool isAuto);
  void Set2DPickAbleLayers(int layer);
  void Set3DPickAbleLayers(int layer);
  void SetLongTapTime(float time);
  void SetDoubleTapTime(float time);
  void Set2FingersGestureSwitch(bool isOpen);
  void SetPinchSwitch(bool isOpen);
  void SetTwistSwitch(bool isOpen);
  void Set2FingersSwipeSwitch(bool isOpen);

  // Subscribes a further set of the 27 forwarding handlers.
  void InitDelegate();
  // With enableLog, the format text ({0}, {1}, ...) filled with the values, to the engine log.
  void DebugTouch(const std::string& format, const std::vector<std::string>& args) const;

  void LateUpdate() override;

 protected:
  void OnDestroy() override;

 private:
  static gesture::GestureSettings& Settings();
  void Unsubscribe();
  template <class F>
  void Forward(gesture::GestureEvent event, F forward);

  std::vector<int> subscriptions_;
};

}  // namespace GF::Input
