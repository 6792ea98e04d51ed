// Colliders and bodies in scenix's component registry, so that templates and scenes carry them and
// scripts reach their fields by name.
#include <typeindex>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/component_registry.h"

namespace scenix {
namespace {

// The abstract bases: lookups by them find every kind, nothing adds them.
template <class T>
void RegisterLookupOnly(const char* name) {
  // The dynamic_cast lets a BoxCollider answer to "Collider" as well as to its own name. An exact
  // type comparison would match nothing, since no object's final type is an abstract base.
  detail::AddComponentType(ComponentType{name, std::type_index(typeid(T)), nullptr,
                                         [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                                         {}});
}

// Serves 2D and 3D colliders alike because both bases call their flag isTrigger; they share no
// collider base. The builder is returned so that the caller can chain the fields of its own shape.
template <class T>
ComponentTypeBuilder<T> RegisterCollider(std::string name) {
  return ComponentRegistry::Register<T>(std::move(name))
      .Property(
          "enabled", [](const T& c) { return c.enabled(); }, [](T& c, bool on) { c.set_enabled(on); })
      .Field("isTrigger", &T::isTrigger);
}

}  // namespace

// Templates, scenes and scripts use these strings, so a name has to stay the same even when the
// C++ member behind it is renamed.
void RegisterPhysicsComponents() {
  RegisterLookupOnly<Collider>("Collider");
  RegisterLookupOnly<Collider2D>("Collider2D");
  RegisterCollider<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  RegisterCollider<SphereCollider>("SphereCollider")
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
  RegisterCollider<CapsuleCollider>("CapsuleCollider")
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  ComponentRegistry::Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity);

  RegisterCollider<BoxCollider2D>("BoxCollider2D")
      .Field("offset", &BoxCollider2D::offset)
      .Field("size", &BoxCollider2D::size);
  RegisterCollider<CircleCollider2D>("CircleCollider2D")
      .Field("offset", &CircleCollider2D::offset)
      .Field("radius", &CircleCollider2D::radius);
  // Writing goes through SetPoints so that pointsVersion() grows with the change. Reading gives a
  // copy: editing that list does nothing until it is assigned back. The bool from SetPoints is
  // dropped, so assigning a single point passes quietly and leaves no edges.
  RegisterCollider<EdgeCollider2D>("EdgeCollider2D")
      .Field("offset", &EdgeCollider2D::offset)
      .Property(
          "points", [](const EdgeCollider2D& e) { return e.points(); },
          [](EdgeCollider2D& e, std::vector<Vector2> points) { e.SetPoints(std::move(points)); });
  // bodyType crosses as an int and is clamped before the cast, so the enum stays within 0 to 2: 7
  // is stored as 2, and -1 as 0.
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D")
      .Property(
          "bodyType", [](const Rigidbody2D& b) { return static_cast<int>(b.bodyType); },
          [](Rigidbody2D& b, int type) { b.bodyType = static_cast<RigidbodyType2D>(std::clamp(type, 0, 2)); })
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity);
}

}  // namespace scenix
