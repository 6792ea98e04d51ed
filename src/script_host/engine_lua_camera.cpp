// Cameras and the screen for the scripts.
//
//   local ray = Camera.main:ScreenPointToRay(Input.mousePosition)
//   local ground = ray:GetPoint(10)

#include <tuple>

#include "gflua/gflua.h"
#include "scenix/camera.h"
#include "scenix/screen.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/vector_convert.h"

namespace GF {

using scenix::Camera;

void BindEngineCamera(gflua::Env& env) {
  using scenix::CameraClearFlags;
  env.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
  env.Class<scenix::Screen>("Screen")
      .StaticProperty("width", &scenix::Screen::width, "the screen width in pixels")
      .StaticProperty("height", &scenix::Screen::height, "the screen height in pixels")
      .Static("SetResolution", &scenix::Screen::SetResolution, "width, height  sets the screen size in pixels; an error line, and no change, for a size below 1");
  ComponentFace<Camera>(env)
      .StaticProperty("main", &Camera::main, "the first enabled camera tagged \"MainCamera\"")
      .StaticProperty("allCameras", &Camera::allCameras, "every enabled camera")
      .Field("clearFlags", &Camera::clearFlags, "what the camera clears (CameraClearFlags)")
      .Property("aspect", &Camera::aspect, "width over height")
      .Property("pixelWidth", &Camera::pixelWidth, "the width in pixels")
      .Property("pixelHeight", &Camera::pixelHeight, "the height in pixels")
      .Method("SetViewport",
              [](Camera& c, float x, float y, float width, float height) { c.rect = {x, y, width, height}; },
              "x, y, width, height  sets the viewport in screen fractions")
      .Method("GetViewport",
              [](const Camera& c) { return std::make_tuple(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
              "-> number, number, number, number  the viewport in screen fractions")
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay, "position -> Ray  a ray through a screen point")
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay, "position -> Ray  a ray through a viewport point")
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint,
                 "position -> Vector3  a world point on the screen (z: distance in front)")
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint,
                 "position -> Vector3  a screen point (z: distance in front) in the world")
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint,
                 "position -> Vector3  a world point in the viewport")
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint,
                 "position -> Vector3  a viewport point in the world")
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint,
                 "position -> Vector3  a screen point in the viewport")
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint,
                 "position -> Vector3  a viewport point on the screen");
}

}  // namespace GF
