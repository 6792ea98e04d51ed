// Vector2, Vector3 and Vector4 for the scripts: values built and combined in Lua, converted at the host
// boundary. All have the same face (Vector2 without z, Vector4 with w; Cross is Vector3's alone):
//
// Vector3(x, y, z), Vector3.New(x, y, z)       a new vector (missing parts are 0)
// a + b, a - b, a * s, s * a, a / s, -a, a == b  (equal within 1e-5, as the engine compares)
// v:Magnitude(), v:SqrMagnitude(), v:Normalized(), v:Clone()
// Vector3.Distance(a, b), Vector3.Dot(a, b), Vector3.Cross(a, b), Vector3.Lerp(a, b, t)
// Vector3.zero, .one, .up, .down, .left, .right, .forward, .back   (a fresh vector each time)
// Vector2.zero, .one, .up, .down, .left, .right
// Vector4.zero, .one

#include <fmt/format.h>

#include <string>
#include <vector>

#include "script_host/values/value_bindings.h"
#include "script_host/values/vector_convert.h"

namespace {

constexpr char kVector2Key[] = "scenix.Vector2";
constexpr char kVector3Key[] = "scenix.Vector3";
constexpr char kVector4Key[] = "scenix.Vector4";

// The parts of one vector type and the code it shares with the others.
struct VectorShape {
  const char* name;
  std::vector<std::string> parts;
  const char* constants;  // Lua table constructor body: name = { parts }
  const char* extra;      // functions only this type has
};

// "a.x OP b.x, a.y OP b.y" for each part.
std::string EachPart(const VectorShape& shape, const std::string& pattern) {
  std::string out;
  for (const std::string& p : shape.parts) {
    if (!out.empty()) out += ", ";
    out += fmt::format(fmt::runtime(pattern), p);
  }
  return out;
}

std::string Joined(const VectorShape& shape, const std::string& pattern, const std::string& separator) {
  std::string out;
  for (const std::string& p : shape.parts) {
    if (!out.empty()) out += separator;
    out += fmt::format(fmt::runtime(pattern), p);
  }
  return out;
}

std::string VectorSource(const VectorShape& shape) {
  const std::string args = EachPart(shape, "{0}");
  return fmt::format(R"lua(
local V = {{}}
local mt = {{ __index = V }}
local sqrt = math.sqrt

local function new({args}) return setmetatable({{ {fields} }}, mt) end
V.New = new

local constants = {{ {constants} }}
setmetatable(V, {{
  __call = function(_, ...) return new(...) end,
  __index = function(_, name)
    local c = constants[name]
    if c then return new(table.unpack(c)) end
  end,
}})

mt.__add = function(a, b) return new({add}) end
mt.__sub = function(a, b) return new({sub}) end
mt.__unm = function(a) return new({unm}) end
mt.__mul = function(a, b)
  if type(a) == "number" then a, b = b, a end
  return new({mul})
end
mt.__div = function(a, b) return new({div}) end
mt.__eq = function(a, b) return {sqrdiff} < 1e-10 end
mt.__tostring = function(v) return string.format("({formats})", {args_v}) end

function V.SqrMagnitude(v) return {sqr} end
function V.Magnitude(v) return sqrt(V.SqrMagnitude(v)) end
function V.Normalized(v)
  local m = V.Magnitude(v)
  if m > 1e-5 then return new({normal}) end
  return new()
end
function V.Clone(v) return new({args_v}) end
function V.Dot(a, b) return {dot} end
function V.Distance(a, b) return V.Magnitude(a - b) end
function V.Lerp(a, b, t)
  t = math.max(0, math.min(1, t))
  return new({lerp})
end
{extra}
return V, mt
)lua",
                     fmt::arg("args", args), fmt::arg("fields", EachPart(shape, "{0} = {0} or 0")),
                     fmt::arg("constants", shape.constants), fmt::arg("add", EachPart(shape, "a.{0} + b.{0}")),
                     fmt::arg("sub", EachPart(shape, "a.{0} - b.{0}")), fmt::arg("unm", EachPart(shape, "-a.{0}")),
                     fmt::arg("mul", EachPart(shape, "a.{0} * b")), fmt::arg("div", EachPart(shape, "a.{0} / b")),
                     fmt::arg("sqrdiff", Joined(shape, "(a.{0} - b.{0}) ^ 2", " + ")),
                     fmt::arg("formats", Joined(shape, "%.2f", ", ")), fmt::arg("args_v", EachPart(shape, "v.{0}")),
                     fmt::arg("sqr", Joined(shape, "v.{0} * v.{0}", " + ")),
                     fmt::arg("normal", EachPart(shape, "v.{0} / m")), fmt::arg("dot", Joined(shape, "a.{0} * b.{0}", " + ")),
                     fmt::arg("lerp", EachPart(shape, "a.{0} + (b.{0} - a.{0}) * t")), fmt::arg("extra", shape.extra));
}

const VectorShape kVector2{"Vector2", {"x", "y"},
                           "zero = { 0, 0 }, one = { 1, 1 }, up = { 0, 1 }, down = { 0, -1 }, left = { -1, 0 }, "
                           "right = { 1, 0 }",
                           ""};
const VectorShape kVector3{
    "Vector3", {"x", "y", "z"},
    "zero = { 0, 0, 0 }, one = { 1, 1, 1 }, up = { 0, 1, 0 }, down = { 0, -1, 0 }, left = { -1, 0, 0 }, "
    "right = { 1, 0, 0 }, forward = { 0, 0, 1 }, back = { 0, 0, -1 }",
    "function V.Cross(a, b) return new(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end"};

const VectorShape kVector4{"Vector4", {"x", "y", "z", "w"}, "zero = { 0, 0, 0, 0 }, one = { 1, 1, 1, 1 }", ""};

}  // namespace

namespace GF {

void BindVectors(gflua::Env& env) {
  GF::detail::DefineValueClass(env.State(), kVector2.name, VectorSource(kVector2), kVector2Key);
  GF::detail::DefineValueClass(env.State(), kVector3.name, VectorSource(kVector3), kVector3Key);
  GF::detail::DefineValueClass(env.State(), kVector4.name, VectorSource(kVector4), kVector4Key);
}

}  // namespace GF

namespace gflua {

int Convert<scenix::Vector3>::Push(lua_State* L, const scenix::Vector3& value) {
  return GF::detail::PushValueTable(L, kVector3Key, {{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

scenix::Vector3 Convert<scenix::Vector3>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Vector3");
  index = lua_absindex(L, index);
  using GF::detail::NumberField;
  return {NumberField(L, index, "x", "Vector3"), NumberField(L, index, "y", "Vector3"),
          NumberField(L, index, "z", "Vector3")};
}

int Convert<scenix::Vector4>::Push(lua_State* L, const scenix::Vector4& value) {
  return GF::detail::PushValueTable(L, kVector4Key, {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

scenix::Vector4 Convert<scenix::Vector4>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Vector4");
  index = lua_absindex(L, index);
  using GF::detail::NumberField;
  return {NumberField(L, index, "x", "Vector4"), NumberField(L, index, "y", "Vector4"),
          NumberField(L, index, "z", "Vector4"), NumberField(L, index, "w", "Vector4")};
}

int Convert<scenix::Vector2>::Push(lua_State* L, const scenix::Vector2& value) {
  return GF::detail::PushValueTable(L, kVector2Key, {{"x", value.x}, {"y", value.y}});
}

scenix::Vector2 Convert<scenix::Vector2>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Vector2");
  index = lua_absindex(L, index);
  using GF::detail::NumberField;
  return {NumberField(L, index, "x", "Vector2"), NumberField(L, index, "y", "Vector2")};
}

}  // namespace gflua
