// Transform beyond its position and parent: rotation and scale, the directions it faces, moving and
// turning it, and its place among its siblings.
//
//   local t = go.transform
//   t.rotation = Quaternion.Euler(0, 45, 0)
//   t:Translate(Vector3.forward * speed * Time.deltaTime)
//   t:LookAt(target.transform)
//   local ahead = t.position + t.forward * 2

#include <optional>

#include "scenix/transform.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Quaternion;
using scenix::Space;
using scenix::Transform;
using scenix::Vector3;

// Gives scripts the rotation, scale, movement and sibling order of a Transform.
// BindTransformMotion registers the Space enum, makes one class builder for Transform and passes
// it by reference through three binders, each adding a group of members to the same class. This
// helper and UpOr supply the values of arguments that a script leaves out, so each default is
// written in one place and shared by the overloads that need it.
Space SpaceOr(std::optional<Space> relativeTo) { return relativeTo.value_or(Space::Self); }
// Both LookAt forms use this, so leaving out worldUp means the same for a transform and for a
// point.
Vector3 UpOr(std::optional<Vector3> worldUp) { return worldUp.value_or(Vector3::up); }

// Adds the pose as properties. World and local values are views of one pose, so setting rotation
// also changes what localRotation reads, unless the two already agreed.
void BindPose(gflua::ClassBuilder<Transform>& t) {
  // The lambdas for localRotation and localScale return by value, so a script works on a copy:
  // changing one component of t.localScale does nothing until the whole vector is assigned back.
  // lossyScale, forward, right and up have no setter; to face another way, set rotation or call
  // LookAt.
  t.Property("rotation", &Transform::rotation, &Transform::set_rotation, "the world rotation")
      .Property(
          "localRotation", [](const Transform& self) { return self.localRotation(); }, &Transform::set_localRotation,
          "the rotation relative to the parent")
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles,
                "the world rotation as Euler angles in degrees")
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::set_localEulerAngles,
                "the rotation relative to the parent as Euler angles in degrees")
      .Property(
          "localScale", [](const Transform& self) { return self.localScale(); }, &Transform::set_localScale,
          "the scale relative to the parent")
      .Property("lossyScale", &Transform::lossyScale, "the approximate world scale")
      .Property("forward", &Transform::forward, "the blue axis (Z) in the world")
      .Property("right", &Transform::right, "the red axis (X) in the world")
      .Property("up", &Transform::up, "the green axis (Y) in the world")
      .Method("SetPositionAndRotation", &Transform::SetPositionAndRotation,
              "position, rotation  sets the world position and rotation at once");
}

// Adds movement and conversion between local and world space. The three conversions differ in what
// they apply: for an unrotated transform at (1, 0, 0) with scale 2, the local (1, 0, 0) becomes
// (3, 0, 0) as a point, (1, 0, 0) as a direction and (2, 0, 0) as a vector.
void BindMovement(gflua::ClassBuilder<Transform>& t) {
  t.Method("Translate",
           [](Transform& self, const Vector3& translation, std::optional<Space> relativeTo) {
             // Without relativeTo the vector is taken along the transform's own axes, so a turned
             // object moves the way it faces; pass Space.World to move along the world's axes.
             self.Translate(translation, SpaceOr(relativeTo));
           },
           "translation [, relativeTo]  moves by a vector (Space.Self by default)")
      .Method("Rotate",
              [](Transform& self, const Vector3& eulers, std::optional<Space> relativeTo) {
                // This form reads the vector as three angles: Rotate(Vector3(0, 90, 0)) turns by
                // 90 degrees about Y.
                self.Rotate(eulers, SpaceOr(relativeTo));
              },
              "eulers [, relativeTo]  turns by Euler angles in degrees")
      .Method("Rotate",
              [](Transform& self, const Vector3& axis, float angle, std::optional<Space> relativeTo) {
                // This form reads the vector as an axis and needs a number after it, which tells
                // it from the form above: Rotate(Vector3.up, 90) makes the same turn.
                self.Rotate(axis, angle, SpaceOr(relativeTo));
              },
              "axis, angle [, relativeTo]  turns about an axis by degrees")
      .Method("RotateAround", &Transform::RotateAround, "point, axis, angle  turns about an axis through a point")
      .Method("LookAt",
              [](Transform& self, const Transform& target, std::optional<Vector3> worldUp) {
                // Takes the target's transform by reference for this one call; a target that moves
                // later has to be looked at again.
                self.LookAt(target, UpOr(worldUp));
              },
              "target [, worldUp]  turns the forward axis towards a transform")
      .Method("LookAt",
              [](Transform& self, const Vector3& worldPosition, std::optional<Vector3> worldUp) {
                self.LookAt(worldPosition, UpOr(worldUp));
              },
              "worldPosition [, worldUp]  turns the forward axis towards a point")
      .Method("TransformPoint", &Transform::TransformPoint, "point -> Vector3  a local point in the world")
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint, "point -> Vector3  a world point, local")
      .Method("TransformDirection", &Transform::TransformDirection,
              "direction -> Vector3  a local direction in the world (rotation only)")
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection,
              "direction -> Vector3  a world direction, local (rotation only)")
      .Method("TransformVector", &Transform::TransformVector,
              "vector -> Vector3  a local vector in the world (rotation and scale)")
      .Method("InverseTransformVector", &Transform::InverseTransformVector,
              "vector -> Vector3  a world vector, local (rotation and scale)");
}

// Adds the place in the hierarchy. IsChildOf is also true for the transform itself, so a script
// that wants only real descendants must rule out equality first.
void BindSiblings(gflua::ClassBuilder<Transform>& t) {
  t.Property("root", &Transform::root, "the topmost transform above this one")
      .Method("IsChildOf", &Transform::IsChildOf, "parent -> boolean  whether a transform is this one or above it")
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex, "-> integer  the place among the parent's children")
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex, "index  moves to a place among the parent's children")
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling, "moves to the first place among its siblings")
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling, "moves to the last place among its siblings");
}

}  // namespace

// Registers Space first, then fills the Transform class in three groups.
void BindTransformMotion(gflua::Env& env) {
  env.Enum<Space>("Space", {{"World", Space::World}, {"Self", Space::Self}});
  // The builder is kept in a variable because the binders take it by non-const reference, which a
  // temporary cannot bind to.
  auto transform = ComponentFace<Transform>(env);
  BindPose(transform);
  BindMovement(transform);
  BindSiblings(transform);
}

}  // namespace GF
