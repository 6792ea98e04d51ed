/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Viewport space runs 0..1 across the camera's pixel rectangle, and the conversions between screen
 * and world pass through it in both directions. The view's size comes from HalfExtent, which
 * depends on the aspect ratio and so on the current screen size; it is worked out afresh on each
 * call. OnEnable and OnDisable maintain the list that allCameras filters and main searches.
 */
#include "scenix/camera.h"

#include <algorithm>
#include <cmath>

#include "scenix/game_object.h"
#include "scenix/quaternion.h"
#include "scenix/screen.h"
#include "scenix/transform.h"

namespace scenix {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Weak pointers, so being listed does not keep a camera alive.
std::vector<std::weak_ptr<Camera>>& EnabledCameras() {
  static std::vector<std::weak_ptr<Camera>> cameras;
  return cameras;
}

}  // namespace

void Camera::OnEnable() {
  EnabledCameras().push_back(std::static_pointer_cast<Camera>(shared_from_this()));
}

void Camera::OnDisable() {
  std::erase_if(EnabledCameras(), [this](const std::weak_ptr<Camera>& c) { return c.expired() || c.lock().get() == this; });
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras() {
  auto& cameras = EnabledCameras();
  // An engine reset tears objects down without their hooks; those entries go here.
  std::erase_if(cameras, [](const std::weak_ptr<Camera>& c) {
    auto camera = c.lock();
    return !camera || camera->IsDestroyed() || camera->tearingDown();
  });
  // The sweep above removed expired entries, so the lock() below is used without a null test. A
  // camera that is not active and enabled is left out of the result but stays listed.
  std::vector<std::shared_ptr<Camera>> out;
  for (const auto& weak : cameras)
    if (auto camera = weak.lock(); camera->isActiveAndEnabled()) out.push_back(std::move(camera));
  return out;
}

std::shared_ptr<Camera> Camera::main() {
  for (auto& camera : allCameras())
    if (camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

// Clamps the two edges, not the width, so a viewport partly off screen is cut at the border: x
// -0.25 with width 0.75 covers 0..0.5, or 400 pixels of an 800-pixel screen. One wholly outside
// gets size zero.
Rect Camera::pixelRect() const {
  auto w = static_cast<float>(Screen::width());
  auto h = static_cast<float>(Screen::height());
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// An empty viewport counts as square, which avoids dividing by zero.
float Camera::aspect() const {
  Rect pixels = pixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfExtent() const {
  // At distance 1 the half height is the tangent of half the vertical angle: 60 degrees gives
  // about 0.577.
  float half = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
  return {half * aspect(), half};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
  Rect pixels = pixelRect();
  // An empty side is replaced by 1 to keep the division finite.
  float w = pixels.width > 0.0f ? pixels.width : 1.0f;
  float h = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(p.x - pixels.x) / w, (p.y - pixels.y) / h, p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
  Rect pixels = pixelRect();
  return {pixels.x + p.x * pixels.width, pixels.y + p.y * pixels.height, p.z};
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
  const Transform& t = transform();
  Vector2 half = HalfExtent();
  // Moves 0..1 to -1..1, so 0.5 is the centre of the view.
  Vector2 ndc{p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f};
  Quaternion rotation = t.rotation();
  if (orthographic) {
    // Orthographic rays are parallel: the point shifts the origin and leaves the direction alone.
    Vector3 local{ndc.x * half.x, ndc.y * half.y, nearClipPlane};
    return Ray(t.position() + rotation * local, rotation * Vector3::forward);
  }
  // With a local z of 1, scaling the direction by nearClipPlane puts the origin exactly on the
  // near plane.
  Vector3 direction{ndc.x * half.x, ndc.y * half.y, 1.0f};
  return Ray(t.position() + rotation * (direction * nearClipPlane), rotation * direction);
}

Ray Camera::ScreenPointToRay(const Vector3& p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (p - t.position());
  Vector2 half = HalfExtent();
  // Depth zero has no perspective projection; a scale of 1 avoids the division by zero.
  float scale = orthographic || local.z == 0.0f ? 1.0f : local.z;
  Vector2 ndc{local.x / (half.x * scale), local.y / (half.y * scale)};
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
  const Transform& t = transform();
  Vector2 half = HalfExtent();
  // Undoes the perspective division, so p.z must be a real depth: at 0 each viewport point lands
  // on the camera's position.
  float scale = orthographic ? 1.0f : p.z;
  Vector3 local{(p.x * 2.0f - 1.0f) * half.x * scale, (p.y * 2.0f - 1.0f) * half.y * scale, p.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

}  // namespace scenix
