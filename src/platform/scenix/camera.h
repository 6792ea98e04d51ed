#pragma once
// A camera: how the world maps to the screen. It looks along its transform's forward (+Z), with the
// transform's up as screen up; scale is ignored. The projection is orthographic (orthographicSize is
// half the view's height in world units) or perspective (fieldOfView is the vertical angle in degrees).
// rect is the viewport in screen fractions. Screen points are pixels from the bottom-left corner; their
// z is the distance in world units in front of the camera.
//
// Camera::main() is the first enabled camera whose game object is tagged "MainCamera".

#include <memory>
#include <vector>

#include "scenix/component.h"
#include "scenix/geometry.h"
#include "scenix/asset_types.h"
#include "scenix/vector.h"

namespace scenix {

// What a camera clears its view to before drawing (the engine's values).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public MonoBehaviour {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

  static std::shared_ptr<Camera> main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<std::shared_ptr<Camera>> allCameras();

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Ray ScreenPointToRay(const Vector3& position) const;
  Ray ViewportPointToRay(const Vector3& position) const;
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's extent at distance 1 (perspective) or in world units (orthographic).
  Vector2 HalfExtent() const;
};

}  // namespace scenix
