// Colliders and bodies in scenix's component registry: templates and scenes carry them, and the
// scripts' faces of them come from these entries.
#include <algorithm>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/component_registry.h"

namespace scenix {

void RegisterPhysicsComponents() {
  ComponentRegistry::RegisterBase<Collider, Behaviour>("Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center);
  ComponentRegistry::Register<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
  ComponentRegistry::Register<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
  ComponentRegistry::Register<CapsuleCollider, Collider>("CapsuleCollider")
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  ComponentRegistry::Register<Rigidbody, Component>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity);

  ComponentRegistry::RegisterBase<Collider2D, Behaviour>("Collider2D")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset);
  ComponentRegistry::Register<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
  ComponentRegistry::Register<CircleCollider2D, Collider2D>("CircleCollider2D")
      .Field("radius", &CircleCollider2D::radius);
  ComponentRegistry::Register<EdgeCollider2D, Collider2D>("EdgeCollider2D")
      .Property(
          "points", [](const EdgeCollider2D& e) { return e.points(); },
          [](EdgeCollider2D& e, std::vector<Vector2> points) { e.SetPoints(std::move(points)); });
  ComponentRegistry::Register<Rigidbody2D, Component>("Rigidbody2D")
      .Property(
          "bodyType", [](const Rigidbody2D& b) { return static_cast<int>(b.bodyType); },
          [](Rigidbody2D& b, int type) { b.bodyType = static_cast<RigidbodyType2D>(std::clamp(type, 0, 2)); })
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity);
}

}  // namespace scenix
