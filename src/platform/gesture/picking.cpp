#include "gesture/picking.h"

#include <cmath>

#include "gesture/gesture_settings.h"
#include "physics/collider.h"
#include "physics/collider_2d.h"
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
  if (scenix::Physics::Raycast(ray, hit, reach, settings.pickable3DLayers) && hit.collider) {
    return Pick{hit.collider->gameObjectPtr(), camera, isGui};
  }
  // 2D shapes lie in the plane z = 0: the point of that plane under the finger is what they may hold.
  if (!settings.pick2D) return {};
  const scenix::Transform& eye = camera->transform();
  const float along = eye.forward().z;
  const float depth = std::abs(along) > 1e-6f ? -eye.position().z / along : 0.0f;
  const scenix::Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, depth});
  auto collider = scenix::Physics2D::OverlapPoint({world.x, world.y}, settings.pickable2DLayers);
  if (!collider) return {};
  return Pick{collider->gameObjectPtr(), camera, isGui};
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
