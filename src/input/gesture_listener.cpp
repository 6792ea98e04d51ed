/*
 * Keeps one shared listener with the gesture recognizer beside it and passes settings on to that
 * recognizer. Inst() builds the pair, and the setters reach the recognizer through Settings(),
 * which throws when no live one is held. The subscriptions made at construction end in OnDestroy()
 * or the destructor, whichever comes first.
 */
#include "input/gesture_listener.h"

#include <algorithm>

#include <fmt/args.h>
#include <fmt/format.h>

#include "files/errors.h"
#include "scenix/camera.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/time.h"

namespace GF::Input {

GestureListener::GestureListener() { InitDelegate(); }

GestureListener::~GestureListener() { Unsubscribe(); }

std::shared_ptr<GestureListener> GestureListener::Inst() {
  // A destroyed scene object can still be held by this pointer, so a null test would not be
  // enough.
  if (scenix::IsAlive(instance)) return instance;
  if (auto placed = scenix::Object::FindObjectOfType<GestureListener>()) {
    instance = placed;
    return instance;
  }
  auto holder = scenix::GameObject::Create("GestureListener");
  instance = holder->AddComponent<GestureListener>();
  // Must be stored before Init(), whose Settings() call throws without it.
  gesture = holder->AddComponent<gesture::GestureComponent>();
  // Keeps the pair, and the script handlers added to it, across scene loads.
  scenix::Object::DontDestroyOnLoad(holder);
  Init();
  return instance;
}

void GestureListener::Init() {
  gesture::GestureSettings& settings = Settings();
  settings.priority = gesture::GesturePriority::Taps;
  settings.minPinchLength = 0.0f;
  settings.twist = false;
  settings.twoFingerSwipe = false;
}

void GestureListener::Destroy() {
  if (!scenix::IsAlive(instance)) return;
  scenix::Object::DestroyImmediate(instance->gameObjectPtr());
  instance.reset();
  gesture.reset();
}

std::shared_ptr<scenix::GameObject> GestureListener::GetSceneNodeAt(const scenix::Vector2& point, bool isTwoFinger) {
  // Called for its check alone: it throws before `gesture` is dereferenced.
  Settings();
  return gesture->recognizer().PickAt(point, isTwoFinger).object;
}

gesture::GestureSettings& GestureListener::Settings() {
  if (!scenix::IsAlive(gesture))
    throw GF::Error("GestureListener: no gesture recognizer (the listener was not created by Inst)");
  return gesture->settings();
}

void GestureListener::SetThisEnable(bool isEnable) { Settings().enabled = isEnable; }
void GestureListener::SetUIMode(bool value) { Settings().uiMode = value; }

void GestureListener::AddTouchCamera(const std::shared_ptr<scenix::Camera>& camera, bool isGUI) {
  // An expired entry locks to null, so a null camera would match it in the loop below.
  if (!camera) throw GF::ArgumentError("GestureListener.AddTouchCamera: camera is null");
  auto& cameras = Settings().cameras;
  for (auto& entry : cameras) {
    if (entry.camera.lock() == camera) {
      // A camera already listed only changes its flag, so adding it twice leaves one entry.
      entry.isGui = isGUI;
      return;
    }
  }
  cameras.push_back({camera, isGUI});
}

void GestureListener::RemoveTouchCamera(const std::shared_ptr<scenix::Camera>& camera) {
  // Entries whose camera is gone are dropped along the way, so a null argument just clears those
  // out.
  std::erase_if(Settings().cameras, [&](const gesture::PickCamera& entry) {
    auto live = entry.camera.lock();
    return !live || live == camera;
  });
}

void GestureListener::SetAutoSelect(bool isAuto) { Settings().autoSelect = isAuto; }

void GestureListener::Set2DPickAbleLayers(int layer) {
  gesture::GestureSettings& settings = Settings();
  // -1 switches 2D picking off here, while Set3DPickAbleLayers passes it on as a mask with every
  // bit set.
  if (layer == -1) {
    settings.pick2D = false;  // the mask stays for when 2D picking comes back
    return;
  }
  settings.pick2D = true;
  settings.pickable2DLayers = layer;
}

void GestureListener::Set3DPickAbleLayers(int layer) { Settings().pickable3DLayers = layer; }
void GestureListener::SetLongTapTime(float time) { Settings().longTapTime = time; }
void GestureListener::SetDoubleTapTime(float time) { Settings().doubleTapTime = time; }
void GestureListener::Set2FingersGestureSwitch(bool isOpen) { Settings().twoFingerGestures = isOpen; }
void GestureListener::SetPinchSwitch(bool isOpen) { Settings().pinch = isOpen; }
void GestureListener::SetTwistSwitch(bool isOpen) { Settings().twist = isOpen; }
void GestureListener::Set2FingersSwipeSwitch(bool isOpen) { Settings().twoFingerSwipe = isOpen; }

void GestureListener::DebugTouch(const std::string& format, const std::vector<std::string>& args) const {
  if (!enableLog) return;
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // The values are strings, so "{0}" works but a numeric form such as "{0:.2f}" raises
  // FormatError.
  for (const std::string& arg : args) store.push_back(arg);
  std::string text;
  try {
    text = fmt::vformat(format, store);
  } catch (const fmt::format_error& e) {
    throw GF::FormatError("GestureListener.DebugTouch: bad format \"" + format + "\": " + e.what());
  }
  // Passed as a value, not as the format, so braces in the finished text are not read as
  // placeholders.
  scenix::Log::Info("{0}", text);
}

void GestureListener::LateUpdate() {
  if (OnLateUpdate.IsSet()) OnLateUpdate.Raise(scenix::Time::deltaTime());
}

void GestureListener::OnDestroy() {
  Unsubscribe();
  // A listener that is not the shared one leaves the shared pointers alone when it goes.
  if (instance.get() == this) {
    instance.reset();
    gesture.reset();
  }
  SingletonMono<GestureListener>::OnDestroy();
}

void GestureListener::Unsubscribe() {
  for (int id : subscriptions_) gesture::GestureComponent::Events().Unsubscribe(id);
  // Emptied so that the destructor, running after OnDestroy(), has nothing left to unsubscribe.
  subscriptions_.clear();
}

}  // namespace GF::Input
