// Quaternion for the scripts: rotations as values {x, y, z, w}, with the engine's conventions (degrees;
// Euler angles applied Z, then X, then Y). The math is the engine's own, reached through the class's
// statics; the values only carry the numbers and the operators:
//
// Quaternion(x, y, z, w), Quaternion.identity, Quaternion.Euler(x, y, z), Quaternion.AngleAxis(angle, axis)
// a * b (a rotation after b), q * v (a Vector3 rotated), a == b (the engine's dot-product test)
// q.eulerAngles, q.normalized
//
//   transform.rotation = Quaternion.Euler(0, 90, 0) * transform.rotation

#include <optional>
#include <string_view>

#include "script_host/values/value_bindings.h"
#include "script_host/values/vector_convert.h"

namespace {

using scenix::Quaternion;
using scenix::Vector3;

constexpr char kQuaternionKey[] = "scenix.Quaternion";

// The class table's own type: Quaternion values are tables, the statics are bound on this.
struct QuaternionStatics {};

// Runs after the statics are bound: the instance metatable of every Quaternion value.
constexpr char kQuaternionSource[] = R"lua(
local Q = Quaternion
local mt = {}
local properties = { eulerAngles = Q.ToEulerAngles, normalized = Q.Normalize }
mt.__index = function(q, name)
  local property = properties[name]
  if property then return property(q) end
end
mt.__mul = function(a, b)
  if b.w ~= nil then return Q.Multiply(a, b) end
  return Q.RotateVector(a, b)
end
mt.__eq = function(a, b) return Q.Dot(a, b) > 1 - 1e-6 end
mt.__tostring = function(q) return string.format("(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w) end
return Q, mt
)lua";

}  // namespace

namespace GF {

void BindQuaternion(gflua::Env& env) {
  env.Class<QuaternionStatics>("Quaternion")
      .Factory([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); },
               "x, y, z, w -> Quaternion  a rotation from its four numbers")
      .StaticProperty("identity", [] { return Quaternion::identity; }, "no rotation")
      .Static("Euler", gflua::Select<Quaternion(float, float, float)>(&Quaternion::Euler),
              "x, y, z -> Quaternion  a rotation by Euler angles in degrees")
      .Static("Euler", gflua::Select<Quaternion(const Vector3&)>(&Quaternion::Euler),
              "euler -> Quaternion  a rotation by Euler angles in degrees")
      .Static("AngleAxis", &Quaternion::AngleAxis, "angle, axis -> Quaternion  a rotation about an axis")
      .Static("LookRotation",
              [](const Vector3& forward, std::optional<Vector3> upwards) {
                return Quaternion::LookRotation(forward, upwards.value_or(Vector3::up));
              },
              "forward [, upwards] -> Quaternion  the rotation that looks along a direction")
      .Static("FromToRotation", &Quaternion::FromToRotation,
              "from, to -> Quaternion  the rotation that turns one direction into another")
      .Static("Inverse", &Quaternion::Inverse, "q -> Quaternion  the opposite rotation")
      .Static("Slerp", &Quaternion::Slerp, "a, b, t -> Quaternion  spherical interpolation (t clamped to 0..1)")
      .Static("Lerp", &Quaternion::Lerp, "a, b, t -> Quaternion  linear interpolation, normalised")
      .Static("RotateTowards", &Quaternion::RotateTowards,
              "from, to, maxDegreesDelta -> Quaternion  a step of at most maxDegreesDelta towards a rotation")
      .Static("Dot", [](const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b); },
              "a, b -> number  the dot product")
      .Static("Angle", &Quaternion::Angle, "a, b -> number  the angle between two rotations in degrees")
      .Static("Normalize", &Quaternion::Normalize, "q -> Quaternion  the rotation with length one")
      .Static("ToEulerAngles", [](const Quaternion& q) { return q.eulerAngles(); },
              "q -> Vector3  the Euler angles in degrees, each in 0..360 (also q.eulerAngles)")
      .Static("Multiply", [](const Quaternion& a, const Quaternion& b) { return a * b; },
              "a, b -> Quaternion  rotation a after rotation b (also a * b)")
      .Static("RotateVector", [](const Quaternion& q, const Vector3& v) { return q * v; },
              "q, v -> Vector3  a vector rotated (also q * v)");
  detail::DefineValueClass(env.State(), "Quaternion",
                           std::string_view(kQuaternionSource, sizeof(kQuaternionSource) - 1), kQuaternionKey);
}

}  // namespace GF

namespace gflua {

int Convert<Quaternion>::Push(lua_State* L, const Quaternion& value) {
  return GF::detail::PushValueTable(L, kQuaternionKey, {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

Quaternion Convert<Quaternion>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Quaternion");
  index = lua_absindex(L, index);
  using GF::detail::NumberField;
  lua_pushstring(L, "w");
  const bool hasW = lua_rawget(L, index) != LUA_TNIL;
  lua_pop(L, 1);
  return {NumberField(L, index, "x", "Quaternion"), NumberField(L, index, "y", "Quaternion"),
          NumberField(L, index, "z", "Quaternion"), hasW ? NumberField(L, index, "w", "Quaternion") : 1.0f};
}

}  // namespace gflua
