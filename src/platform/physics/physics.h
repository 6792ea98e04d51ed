#pragma once
// The script-facing physics statics. Queries need a live PhysicsService (physics_service.h); without one
// they find nothing. Queries see every transform as it is now: moved colliders are synced first.
//
//   RaycastHit hit;
//   if (Physics::Raycast(Ray(eye, forward), hit, 100.0f, LayerMask::GetMask({"Unit"}))) Use(hit.collider);

#include <limits>
#include <vector>

#include "physics/raycast_hit.h"
#include "scenix/geometry.h"

namespace scenix {

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest hit along the ray within maxDistance, on a layer of layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, one per collider, in no particular order (as the engine reports them).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static Vector3 gravity();
  static void set_gravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);
  // Pushes moved transforms into the world now (queries and steps do it themselves).
  static void SyncTransforms();
};

class Physics2D {
 public:
  static constexpr int DefaultRaycastLayers = Physics::DefaultRaycastLayers;
  static constexpr int AllLayers = Physics::AllLayers;

  // The nearest hit; a record whose collider is null (false) when nothing was hit.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = Physics::Infinity, int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Physics::Infinity,
                                              int layerMask = DefaultRaycastLayers);

  // The first collider on the layers whose shape holds the world point; null when none does.
  static std::shared_ptr<Collider2D> OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
  static Vector2 gravity();
  static void set_gravity(const Vector2& gravity);
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);
};

}  // namespace scenix
