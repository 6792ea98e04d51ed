// Bounds for the scripts: axis-aligned boxes as values {center, extents} (extents: half the size). The
// tests are the engine's own, reached through the class's statics:
//
// Bounds(center, size), b.size, b.min, b.max
// b:Contains(point), b:Intersects(other), b:IntersectRay(ray) -> hit, distance, b:Encapsulate(pointOrBounds)
//
//   if collider.bounds:Contains(target.position) then ... end

#include <string_view>
#include <tuple>

#include "script_host/values/bounds_convert.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/table_field.h"
#include "script_host/values/value_bindings.h"
#include "script_host/values/vector_convert.h"

namespace {

using scenix::Bounds;
using scenix::Vector3;

// Runs after the statics are bound: the instance metatable of every Bounds value. The corners are
// plain arithmetic; the tests call the engine.
constexpr char kBoundsSource[] = R"lua(
local B = Bounds
local methods = { Contains = B.Contains, Intersects = B.Intersects, IntersectRay = B.IntersectRay,
                  Encapsulate = B.Encapsulate }
local properties = {
  size = function(b) return b.extents * 2 end,
  min = function(b) return b.center - b.extents end,
  max = function(b) return b.center + b.extents end,
}
local mt = {}
mt.__index = function(b, name)
  local property = properties[name]
  if property then return property(b) end
  return methods[name]
end
mt.__eq = function(a, b) return a.center == b.center and a.extents == b.extents end
mt.__tostring = function(b) return "Center: " .. tostring(b.center) .. ", Extents: " .. tostring(b.extents) end
return B, mt
)lua";

constexpr char kBoundsKey[] = "scenix.Bounds";

// The class table's own type: Bounds values are tables, the statics are bound on this.
struct BoundsStatics {};

}  // namespace

namespace GF {

void BindBounds(gflua::Env& env) {
  env.Class<BoundsStatics>("Bounds")
      .Factory([](const Vector3& center, const Vector3& size) { return Bounds(center, size); },
               "center, size -> Bounds  a box around a centre")
      .Static("Contains", &Bounds::Contains, "bounds, point -> boolean  whether a point is inside (also b:Contains)")
      .Static("Intersects", &Bounds::Intersects, "a, b -> boolean  whether two boxes overlap (also a:Intersects)")
      .Static("IntersectRay",
              [](const Bounds& bounds, const scenix::Ray& ray) {
                float distance = 0.0f;
                const bool hit = bounds.IntersectRay(ray, distance);
                return std::make_tuple(hit, distance);
              },
              "bounds, ray -> boolean, number  whether a ray enters it, and how far along (also b:IntersectRay)")
      .Static("Encapsulate",
              [](Bounds bounds, const Bounds& other) {
                bounds.Encapsulate(other);
                return bounds;
              },
              "bounds, other -> Bounds  the box grown to hold another (also b:Encapsulate)")
      .Static("Encapsulate",
              [](Bounds bounds, const Vector3& point) {
                bounds.Encapsulate(point);
                return bounds;
              },
              "bounds, point -> Bounds  the box grown to hold a point (also b:Encapsulate)");
  detail::DefineValueClass(env.State(), "Bounds", std::string_view(kBoundsSource, sizeof(kBoundsSource) - 1),
                           kBoundsKey);
}

}  // namespace GF

namespace gflua {

int Convert<Bounds>::Push(lua_State* L, const Bounds& bounds) {
  lua_createtable(L, 0, 2);
  GF::detail::SetTableField(L, "center", bounds.center);
  GF::detail::SetTableField(L, "extents", bounds.extents);
  GF::detail::SetValueMetatable(L, kBoundsKey);
  return 1;
}

Bounds Convert<Bounds>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Bounds");
  index = lua_absindex(L, index);
  Bounds bounds;
  bounds.center = GF::detail::TableField<Vector3>(L, index, "center");
  bounds.extents = GF::detail::TableField<Vector3>(L, index, "extents");
  return bounds;
}

bool Convert<Bounds>::Is(lua_State* L, int index) { return GF::detail::HasTableField(L, index, "extents"); }

}  // namespace gflua
