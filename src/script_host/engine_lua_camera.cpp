// Cameras and the screen for the scripts.
//
// Camera.main -> Camera|nil (the first enabled camera tagged "MainCamera"), Camera.allCameras -> Camera[]
// cam.orthographic, cam.orthographicSize, cam.fieldOfView, cam.nearClipPlane, cam.farClipPlane, cam.depth,
//     cam.clearFlags (CameraClearFlags) (read/write), cam.aspect, cam.pixelWidth, cam.pixelHeight
// cam:SetViewport(x, y, w, h) (screen fractions), cam:GetViewport() -> x, y, w, h
// cam:ScreenPointToRay(p) -> Ray, cam:ViewportPointToRay(p) -> Ray
// cam:WorldToScreenPoint(p), cam:ScreenToWorldPoint(p), cam:WorldToViewportPoint(p),
// cam:ViewportToWorldPoint(p), cam:ScreenToViewportPoint(p), cam:ViewportToScreenPoint(p)   Vector3 each;
//     a screen or viewport point's z is the distance in front of the camera
// Screen.width, Screen.height   (rays are values: see engine_lua_ray.cpp)
//
//   local ray = Camera.main:ScreenPointToRay(Input.mousePosition)
//   local ground = ray:GetPoint(10)

#include <tuple>

#include "gflua/gflua.h"
#include "scenix/camera.h"
#include "scenix/screen.h"
#include "script_host/engine_lua.h"
#include "script_host/ray_convert.h"
#include "script_host/vector_convert.h"

namespace GF {

using scenix::Camera;

void BindEngineCamera(gflua::Env& env) {
  using scenix::CameraClearFlags;
  env.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
  env.Class<scenix::Screen>("Screen")
      .StaticProperty("width", &scenix::Screen::width)
      .StaticProperty("height", &scenix::Screen::height);
  env.Class<Camera>("Camera")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("main", &Camera::main)
      .StaticProperty("allCameras", &Camera::allCameras)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Property("aspect", &Camera::aspect)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight)
      .Method("SetViewport",
              [](Camera& c, float x, float y, float width, float height) { c.rect = {x, y, width, height}; })
      .Method("GetViewport",
              [](const Camera& c) { return std::make_tuple(c.rect.x, c.rect.y, c.rect.width, c.rect.height); })
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint);
}

}  // namespace GF
