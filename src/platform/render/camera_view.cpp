#include "render/camera_view.h"

#include <cmath>

#include "scenix/transform.h"

namespace render {

CameraView::CameraView(const scenix::Camera* camera, int targetHeight) : camera_(camera), target_height_(targetHeight) {}

ScreenPoint CameraView::Project(const scenix::Vector3& world) const {
  if (!camera_) return {};
  const scenix::Vector3 p = camera_->WorldToScreenPoint(world);
  ScreenPoint out;
  out.x = p.x;
  // Flips the y axis: at target height 600, a y of 500 becomes 100.
  out.y = static_cast<float>(target_height_) - p.y;
  out.depth = p.z;
  out.visible = p.z >= camera_->nearClipPlane && p.z <= camera_->farClipPlane;
  return out;
}

float CameraView::Scale(float depth) const {
  if (!camera_) return 0.0f;
  const float pixels = static_cast<float>(camera_->pixelHeight());
  // Depth plays no part here: 600 pixels at orthographic size 5 give 60 per unit.
  if (camera_->orthographic) return camera_->orthographicSize > 0 ? pixels / (2.0f * camera_->orthographicSize) : 0.0f;
  const float half = std::tan(camera_->fieldOfView * 0.5f * 3.14159265f / 180.0f);
  // With a 60 degree field, 600 pixels and depth 10, this gives about 52. A depth of zero or less
  // gives 0.
  return depth > 0 && half > 0 ? pixels / (2.0f * depth * half) : 0.0f;
}

namespace {

float DegreesOf(float x, float y) { return std::atan2(x, y) * 180.0f / 3.14159265f; }

}  // namespace

ScreenTurn CameraView::Turn(const scenix::Quaternion& rotation, const scenix::Vector3& world) const {
  if (!camera_) return {};
  // Everything in the camera's frame: x to the right of the screen, y up, z into it.
  const scenix::Quaternion toCamera = scenix::Quaternion::Inverse(camera_->transform().rotation());
  const scenix::Vector3 up = toCamera * (rotation * scenix::Vector3::up);
  const scenix::Vector3 right = toCamera * (rotation * scenix::Vector3::right);
  const scenix::Vector3 worldUp = toCamera * scenix::Vector3::up;
  const scenix::Vector3 at = toCamera * (world - camera_->transform().position());
  ScreenTurn turn;
  // Its facing: along the view (+1) shows the front, against it (-1) the back. Nearly edge-on it keeps its
  // front, so a unit walking across the view does not flicker between its sides.
  constexpr float kEdgeOn = 0.25f;
  turn.mirrored = right.x * up.y - right.y * up.x < -kEdgeOn;
  // The turn is measured against an upright thing at the same place, so upright sprites and billboards
  // stay level wherever perspective leans the world's verticals; the camera's own roll turns them all.
  auto onScreen = [&](const scenix::Vector3& v) {
    const float px = camera_->orthographic || at.z <= 0 ? 0.0f : at.x / at.z;
    const float py = camera_->orthographic || at.z <= 0 ? 0.0f : at.y / at.z;
    return scenix::Vector2{v.x - px * v.z, v.y - py * v.z};
  };
  const scenix::Vector2 own = onScreen(up), upright = onScreen(worldUp);
  constexpr float kTiny = 1e-4f;
  const bool measurable = std::fabs(own.x) + std::fabs(own.y) > kTiny && std::fabs(upright.x) + std::fabs(upright.y) > kTiny &&
                          std::fabs(worldUp.x) + std::fabs(worldUp.y) > kTiny;
  if (measurable) {
    turn.degrees = DegreesOf(own.x, own.y) - DegreesOf(upright.x, upright.y) + DegreesOf(worldUp.x, worldUp.y);
  } else {
    // Looking straight down the world's up, or along the sprite's: its right axis still shows the turn.
    const bool upShows = std::fabs(up.x) + std::fabs(up.y) > kTiny;
    turn.degrees = upShows ? DegreesOf(up.x, up.y) : DegreesOf(-right.y, right.x);
  }
  return turn;
}

}  // namespace render
