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

// The abstract bases go in through RegisterBase with the fields their shapes share; each shape
// then names its base as parent and lists only what it adds.
void RegisterPhysicsComponents() {
  ComponentRegistry::RegisterBase<Collider, Behaviour>("Collider")
      .Field("isTrigger", &Collider::isTrigger, "whether the collider is a trigger")
      .Field("center", &Collider::center, "the centre in local space");
  // A field is bound by member pointer, so a write lands in the collider without passing through a
  // setter. That is enough for these values because the physics step looks for changed ones
  // itself.
  ComponentRegistry::Register<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size, "the box size");
  ComponentRegistry::Register<SphereCollider, Collider>("SphereCollider")
      .Field("radius", &SphereCollider::radius, "the radius");
  ComponentRegistry::Register<CapsuleCollider, Collider>("CapsuleCollider")
      .Field("radius", &CapsuleCollider::radius, "the radius")
      .Field("height", &CapsuleCollider::height, "the height")
      .Field("direction", &CapsuleCollider::direction, "the axis (0 X, 1 Y, 2 Z)");
  // The settings are bound as plain fields, but velocity needs its accessors: while the body is in
  // a world the current value is held there, and velocity_ is not read.
  ComponentRegistry::Register<Rigidbody, Component>("Rigidbody")
      .Field("mass", &Rigidbody::mass, "the mass")
      .Field("drag", &Rigidbody::drag, "the linear drag")
      .Field("angularDrag", &Rigidbody::angularDrag, "the angular drag")
      .Field("useGravity", &Rigidbody::useGravity, "whether gravity pulls it")
      .Field("isKinematic", &Rigidbody::isKinematic, "whether it is moved only by its transform")
      .Field("freezeRotation", &Rigidbody::freezeRotation, "whether physics leaves its rotation")
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity, "the linear velocity");

  ComponentRegistry::RegisterBase<Collider2D, Behaviour>("Collider2D")
      .Field("isTrigger", &Collider2D::isTrigger, "whether the collider is a trigger")
      .Field("offset", &Collider2D::offset, "the offset in local space");
  ComponentRegistry::Register<BoxCollider2D, Collider2D>("BoxCollider2D")
      .Field("size", &BoxCollider2D::size, "the box size");
  ComponentRegistry::Register<CircleCollider2D, Collider2D>("CircleCollider2D")
      .Field("radius", &CircleCollider2D::radius, "the radius");
  // Points go through SetPoints rather than a field so that each write raises the version and the
  // world notices it. The getter lambda returns a copy, so changing that list does nothing until
  // it is assigned back. The result of SetPoints is dropped here: a list with fewer than two
  // points is stored without any report.
  ComponentRegistry::Register<EdgeCollider2D, Collider2D>("EdgeCollider2D")
      .Property(
          "points", [](const EdgeCollider2D& e) { return e.points(); },
          [](EdgeCollider2D& e, std::vector<Vector2> points) { e.SetPoints(std::move(points)); }, "the points");
  // The body type crosses the registry as an int, and the clamp keeps it within the enum's values:
  // 7 becomes 2 (Static) and -1 becomes 0 (Dynamic).
  ComponentRegistry::Register<Rigidbody2D, Component>("Rigidbody2D")
      .Property(
          "bodyType", [](const Rigidbody2D& b) { return static_cast<int>(b.bodyType); },
          [](Rigidbody2D& b, int type) { b.bodyType = static_cast<RigidbodyType2D>(std::clamp(type, 0, 2)); },
          "the kind of body (RigidbodyType2D)")
      .Field("gravityScale", &Rigidbody2D::gravityScale, "how much gravity pulls it")
      .Field("mass", &Rigidbody2D::mass, "the mass")
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity, "the velocity");
}

}  // namespace scenix
