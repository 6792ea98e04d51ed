// Vector3 for the scripts: values built and combined in Lua, converted at the host boundary.
//
// Vector3(x, y, z), Vector3.New(x, y, z)       a new vector (missing parts are 0)
// a + b, a - b, a * s, s * a, a / s, -a, a == b  (equal within 1e-5, as the engine compares)
// v:Magnitude(), v:Normalized(), v:Clone()
// Vector3.Distance(a, b), Vector3.Dot(a, b), Vector3.Cross(a, b), Vector3.Lerp(a, b, t)
// Vector3.zero, .one, .up, .down, .left, .right, .forward, .back   (a fresh vector each time)

#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace {

constexpr char kMetatableKey[] = "scenix.Vector3";

constexpr char kVectorSource[] = R"lua(
local Vector3 = {}
local mt = { __index = Vector3 }
local sqrt = math.sqrt

local function new(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, mt) end
Vector3.New = new

local constants = {
  zero = { 0, 0, 0 }, one = { 1, 1, 1 }, up = { 0, 1, 0 }, down = { 0, -1, 0 },
  left = { -1, 0, 0 }, right = { 1, 0, 0 }, forward = { 0, 0, 1 }, back = { 0, 0, -1 },
}
setmetatable(Vector3, {
  __call = function(_, x, y, z) return new(x, y, z) end,
  __index = function(_, name)
    local c = constants[name]
    if c then return new(c[1], c[2], c[3]) end
  end,
})

mt.__add = function(a, b) return new(a.x + b.x, a.y + b.y, a.z + b.z) end
mt.__sub = function(a, b) return new(a.x - b.x, a.y - b.y, a.z - b.z) end
mt.__unm = function(a) return new(-a.x, -a.y, -a.z) end
mt.__mul = function(a, b)
  if type(a) == "number" then a, b = b, a end
  return new(a.x * b, a.y * b, a.z * b)
end
mt.__div = function(a, s) return new(a.x / s, a.y / s, a.z / s) end
mt.__eq = function(a, b)
  local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
  return dx * dx + dy * dy + dz * dz < 1e-10
end
mt.__tostring = function(v) return string.format("(%.2f, %.2f, %.2f)", v.x, v.y, v.z) end

function Vector3.Magnitude(v) return sqrt(v.x * v.x + v.y * v.y + v.z * v.z) end
function Vector3.Normalized(v)
  local m = Vector3.Magnitude(v)
  if m > 1e-5 then return new(v.x / m, v.y / m, v.z / m) end
  return new(0, 0, 0)
end
function Vector3.Clone(v) return new(v.x, v.y, v.z) end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b) return new(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
function Vector3.Distance(a, b) return Vector3.Magnitude(a - b) end
function Vector3.Lerp(a, b, t)
  t = math.max(0, math.min(1, t))
  return new(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t)
end

return Vector3, mt
)lua";

// Raw reads and writes only: no metamethod can raise inside a conversion.
float NumberField(lua_State* L, int table, const char* name) {
  lua_pushstring(L, name);
  int type = lua_rawget(L, table);
  lua_Number value = lua_tonumber(L, -1);
  lua_pop(L, 1);
  if (type == LUA_TNIL) return 0.0f;
  if (type != LUA_TNUMBER)
    throw gflua::BadArgument(table, std::string("Vector3 expected, field ") + name + " is not a number");
  return static_cast<float>(value);
}

void SetNumberField(lua_State* L, const char* name, float value) {
  lua_pushnumber(L, value);
  lua_setfield(L, -2, name);
}

}  // namespace

namespace GF {

void BindVector3(gflua::Env& env) {
  lua_State* L = env.State();
  int top = lua_gettop(L);
  if (luaL_loadbufferx(L, kVectorSource, sizeof(kVectorSource) - 1, "=Vector3", "t") != LUA_OK ||
      lua_pcall(L, 0, 2, 0) != LUA_OK) {
    std::string message = lua_tostring(L, -1);
    lua_settop(L, top);
    throw gflua::Error("cannot define Vector3: " + message);
  }
  lua_setfield(L, LUA_REGISTRYINDEX, kMetatableKey);
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(L, "Vector3");
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  lua_settop(L, top);
}

}  // namespace GF

namespace gflua {

int Convert<scenix::Vector3>::Push(lua_State* L, const scenix::Vector3& value) {
  lua_createtable(L, 0, 3);
  SetNumberField(L, "x", value.x);
  SetNumberField(L, "y", value.y);
  SetNumberField(L, "z", value.z);
  if (lua_getfield(L, LUA_REGISTRYINDEX, kMetatableKey) == LUA_TTABLE) {
    lua_setmetatable(L, -2);
  } else {
    lua_pop(L, 1);
  }
  return 1;
}

scenix::Vector3 Convert<scenix::Vector3>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Vector3");
  index = lua_absindex(L, index);
  return {NumberField(L, index, "x"), NumberField(L, index, "y"), NumberField(L, index, "z")};
}

}  // namespace gflua
