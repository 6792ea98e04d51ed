/*
 * Converts world points and lengths to drawer pixels through a camera it does not own, which must
 * outlive the view.
 */
#include "render/camera_view.h"

#include <cmath>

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

}  // namespace render
