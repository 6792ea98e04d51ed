#include "battlefield/camera_facing.h"

#include "scenix/camera.h"
#include "scenix/screen.h"
#include "scenix/transform.h"

namespace GF {

void LookAtCamera::Start() { TakeCameraAndFaceIt(); }

void LookAtCamera::OnEnable() { TakeCameraAndFaceIt(); }

void LookAtCamera::Update() {
  if (update) FaceCamera();
}

void LookAtCamera::TakeCameraAndFaceIt() {
  cam = scenix::Camera::main();
  FaceCamera();
}

// A scene without a main camera leaves the object as it is.
void LookAtCamera::FaceCamera() {
  if (scenix::IsAlive(cam)) transform().LookAt(cam->transform().position());
}

void AdaptiveDirection::Start() {
  cam = scenix::Camera::main();
  whidth = static_cast<float>(scenix::Screen::width());
}

// Without a main camera at its start it keeps the orientation it has.
void AdaptiveDirection::Update() {
  if (!scenix::IsAlive(cam)) return;
  const float x = cam->WorldToScreenPoint(transform().position()).x;
  transform().set_localEulerAngles(x > whidth * 0.5f ? dir_2 : dir_1);
}

}  // namespace GF
