#pragma once
// The main camera's view of the world, in drawer pixels (top-left origin, y down): where a world point
// lands and how many pixels one world unit spans there.

#include "scenix/camera.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"

namespace render {

struct ScreenPoint {
  float x = 0, y = 0;
  float depth = 0;       // distance in front of the camera
  bool visible = false;  // in front of the camera, between its clip planes
};

// How a flat thing turned by some rotation lies on the screen: its turn about the view axis (degrees,
// clockwise on the screen) and whether the camera sees its back, which shows it mirrored left to right.
struct ScreenTurn {
  float degrees = 0;
  bool mirrored = false;
};

class CameraView {
 public:
  // Without a camera nothing in the world is visible.
  CameraView(const scenix::Camera* camera, int targetHeight);

  bool valid() const { return camera_ != nullptr; }
  ScreenPoint Project(const scenix::Vector3& world) const;
  // Pixels per world unit at this depth.
  float Scale(float depth) const;
  // For a thing turned by `rotation` standing at `world`.
  ScreenTurn Turn(const scenix::Quaternion& rotation, const scenix::Vector3& world) const;

 private:
  const scenix::Camera* camera_;
  int target_height_;
};

}  // namespace render
