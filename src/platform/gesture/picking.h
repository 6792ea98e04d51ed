#pragma once
// What lies under a screen point: the picking the recognizer does at the start of each gesture, and
// that scripts ask for directly.

#include <functional>
#include <memory>

#include "scenix/vector.h"

namespace scenix {
class Camera;
class GameObject;
}  // namespace scenix

namespace gesture {

struct GestureSettings;

struct Pick {
  std::shared_ptr<scenix::GameObject> object;
  std::shared_ptr<scenix::Camera> camera;
  bool isGuiCamera = false;
};

// Finds the scene node under the point; isTwoFinger applies the two-finger rule (no pick while two-finger
// gestures or two-finger picking are off).
using Picker = std::function<Pick(const scenix::Vector2& point, bool isTwoFinger, const GestureSettings& settings)>;

// The recognizer component's picker: a 3D physics ray cast from each picking camera (GUI cameras first;
// the main camera when none is set) against the pickable 3D layers, up to the camera's far plane.
Pick PickSceneNode(const scenix::Vector2& point, const GestureSettings& settings);

// Whether a screen point lies on a UI element (the UI toolkit's touch-target query).
using UiTouchQuery = std::function<bool(const scenix::Vector2& point)>;

// The UI toolkit installs its query here; until one is installed no point is on the UI.
void SetUiTouchTargetQuery(UiTouchQuery query);
bool IsOverUi(const scenix::Vector2& point);

}  // namespace gesture
