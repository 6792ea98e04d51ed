#pragma once
// Display components that follow the main camera. LookAtCamera turns its object's forward axis at the
// camera (a billboard); AdaptiveDirection gives its object one of two fixed orientations depending on
// which half of the screen the object is drawn in.

#include <memory>

#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {
class Camera;
}

namespace GF {

class LookAtCamera final : public scenix::MonoBehaviour {
 public:
  bool update = false;  // keep facing the camera every frame
  std::shared_ptr<scenix::Camera> cam;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void TakeCameraAndFaceIt();
  void FaceCamera();
};

class AdaptiveDirection final : public scenix::MonoBehaviour {
 public:
  scenix::Vector3 dir_1;  // local Euler angles on the left half (and exactly on the middle)
  scenix::Vector3 dir_2{0, 180, 0};  // local Euler angles on the right half
  float whidth = 0;  // the screen width in pixels, taken at start
  std::shared_ptr<scenix::Camera> cam;

  void Start() override;
  void Update() override;
};

}  // namespace GF
