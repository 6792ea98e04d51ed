#include "gesture/picking.h"

#include "gesture/gesture_settings.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "scenix/camera.h"
#include "scenix/game_object.h"

namespace gesture {
namespace {

Pick PickThrough(const std::shared_ptr<scenix::Camera>& camera, bool isGui, const scenix::Vector2& point,
                 const GestureSettings& settings) {
  if (!camera || !camera->isActiveAndEnabled()) return {};
  scenix::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
  scenix::RaycastHit hit;
  float reach = camera->farClipPlane - camera->nearClipPlane;
  if (!scenix::Physics::Raycast(ray, hit, reach, settings.pickable3DLayers) || !hit.collider) return {};
  return Pick{hit.collider->gameObjectPtr(), camera, isGui};
}

}  // namespace

Pick PickSceneNode(const scenix::Vector2& point, const GestureSettings& settings) {
  if (settings.cameras.empty()) return PickThrough(scenix::Camera::main(), false, point, settings);
  // GUI cameras first: what is drawn over the scene is what the finger meets.
  for (bool gui : {true, false}) {
    for (const PickCamera& entry : settings.cameras) {
      if (entry.isGui != gui) continue;
      if (Pick pick = PickThrough(entry.camera.lock(), gui, point, settings); pick.object) return pick;
    }
  }
  return {};
}

}  // namespace gesture
