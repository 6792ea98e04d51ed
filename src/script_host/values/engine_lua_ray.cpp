// Rays for the scripts: values built in Lua, converted at the host boundary.
//
// Ray(origin, direction), Ray.New(origin, direction)   a new ray; the direction is normalised
// r.origin, r.direction (Vector3), r:GetPoint(distance) -> Vector3
//
//   local hit, info = Physics.Raycast(Ray(Vector3(0, 10, 0), Vector3.down))

#include "script_host/values/ray_convert.h"
#include "script_host/values/table_field.h"
#include "script_host/values/value_bindings.h"
#include "script_host/values/vector_convert.h"

namespace {

constexpr char kRayKey[] = "scenix.Ray";

// Building a ray calls the global Vector3, so that class must be defined before a script makes
// one. The clone keeps later changes to the caller's origin out of the ray. A direction of (0, 0,
// 5) is stored as (0, 0, 1), so from origin (1, 0, 0) GetPoint(3) gives (1, 0, 3). A direction no
// longer than 1e-5 becomes zero, and GetPoint then returns the origin for finite distances.
constexpr char kRaySource[] = R"lua(
local Ray = {}
local mt = { __index = Ray }

local function new(origin, direction)
  if type(origin) ~= "table" or type(direction) ~= "table" then
    error("Ray(origin, direction) expects two Vector3 values", 2)
  end
  return setmetatable({ origin = Vector3.Clone(origin), direction = Vector3.Normalized(direction) }, mt)
end
Ray.New = new
setmetatable(Ray, { __call = function(_, origin, direction) return new(origin, direction) end })

function Ray.GetPoint(r, distance) return r.origin + r.direction * distance end
mt.__tostring = function(r)
  return "Origin: " .. tostring(r.origin) .. ", Dir: " .. tostring(r.direction)
end

return Ray, mt
)lua";

}  // namespace

namespace GF {

void BindRay(gflua::Env& env) {
  detail::DefineValueClass(env.State(), "Ray", std::string_view(kRaySource, sizeof(kRaySource) - 1), kRayKey);
}

}  // namespace GF

namespace gflua {

int Convert<scenix::Ray>::Push(lua_State* L, const scenix::Ray& ray) {
  lua_createtable(L, 0, 2);
  GF::detail::SetTableField(L, "origin", ray.origin);
  GF::detail::SetTableField(L, "direction", ray.direction);
  GF::detail::SetValueMetatable(L, kRayKey);
  return 1;
}

scenix::Ray Convert<scenix::Ray>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Ray");
  // TableField pushes the field name before it reads the table, which would shift a relative index
  // such as -1.
  index = lua_absindex(L, index);
  using GF::detail::TableField;
  return scenix::Ray(TableField<scenix::Vector3>(L, index, "origin", true),
                     TableField<scenix::Vector3>(L, index, "direction", true));
}

// Looks at origin alone: a table without a direction passes here, then makes Check throw.
bool Convert<scenix::Ray>::Is(lua_State* L, int index) { return GF::detail::HasTableField(L, index, "origin"); }

}  // namespace gflua
