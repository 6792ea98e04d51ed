// Rays and ray-cast hits for the scripts.
//
// Ray(origin, direction) / Ray.New(...): ray.origin, ray.direction (Vector3, read/write; the direction
//   is kept normalised), ray:GetPoint(distance) -> Vector3
// RaycastHit: hit.point, hit.normal (Vector3), hit.distance, hit.collider (nil when nothing was hit),
//   hit.rigidbody, hit.transform
// Collider (a Behaviour): isTrigger
//
//   local hit = GF.Utils.ScenixUtils.RaycastLine(eye, Vector3(0, -1, 0))
//   if hit.collider then print(hit.transform.gameObject.name, hit.distance) end

#include "gflua/gflua.h"
#include "physics/collider.h"
#include "physics/raycast_hit.h"
#include "physics/rigidbody.h"
#include "scenix/geometry.h"
#include "scenix/transform.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {

void BindEngineRaycasts(gflua::Env& env) {
  using scenix::Ray;
  using scenix::RaycastHit;
  env.Class<scenix::Collider>("Collider").Base<scenix::Behaviour>().Field("isTrigger", &scenix::Collider::isTrigger);
  env.Class<scenix::Rigidbody>("Rigidbody").Base<scenix::Component>();
  auto make = [](const scenix::Vector3& origin, const scenix::Vector3& direction) { return Ray(origin, direction); };
  env.Class<Ray>("Ray")
      .Factory(make)
      .Static("New", make)
      .Field("origin", &Ray::origin)
      .Property(
          "direction", [](const Ray& r) { return r.direction; },
          [](Ray& r, const scenix::Vector3& direction) { r.direction = direction.normalized(); })
      .Method("GetPoint", &Ray::GetPoint);
  env.Class<RaycastHit>("RaycastHit")
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Field("collider", &RaycastHit::collider)
      .Property("rigidbody", &RaycastHit::rigidbody)
      .Property("transform", &RaycastHit::transform);
}

}  // namespace GF
