// Color for the scripts: RGBA values of four floats in 0..1, combined in Lua, converted at the boundary.
//
// Color(r, g, b [, a]), Color.New(r, g, b [, a])   a new colour (a defaults to 1)
// a + b, a - b, a * b (per channel), a * s, s * a, a / s, a == b (equal within 1e-5 as 4D vectors)
// Color.Lerp(a, b, t)   (t clamped to 0..1)
// Color.white, .black, .red, .green, .blue, .yellow, .cyan, .magenta, .gray, .grey, .clear
//
//   bar.color = Color(1, 0.5, 0)

#include "script_host/values/value_bindings.h"
#include "script_host/values/vector_convert.h"

namespace {

constexpr char kColorKey[] = "scenix.Color";

constexpr char kColorSource[] = R"lua(
local Color = {}
local mt = { __index = Color }

local function new(r, g, b, a) return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, mt) end
Color.New = new

local constants = {
  white = { 1, 1, 1, 1 }, black = { 0, 0, 0, 1 }, red = { 1, 0, 0, 1 }, green = { 0, 1, 0, 1 },
  blue = { 0, 0, 1, 1 }, yellow = { 1, 0.92156863, 0.015686275, 1 }, cyan = { 0, 1, 1, 1 },
  magenta = { 1, 0, 1, 1 }, gray = { 0.5, 0.5, 0.5, 1 }, grey = { 0.5, 0.5, 0.5, 1 }, clear = { 0, 0, 0, 0 },
}
setmetatable(Color, {
  __call = function(_, r, g, b, a) return new(r, g, b, a) end,
  __index = function(_, name)
    local c = constants[name]
    if c then return new(c[1], c[2], c[3], c[4]) end
  end,
})

mt.__add = function(x, y) return new(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a) end
mt.__sub = function(x, y) return new(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a) end
mt.__mul = function(x, y)
  if type(x) == "number" then x, y = y, x end
  if type(y) == "number" then return new(x.r * y, x.g * y, x.b * y, x.a * y) end
  return new(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a)
end
mt.__div = function(x, s) return new(x.r / s, x.g / s, x.b / s, x.a / s) end
mt.__eq = function(x, y)
  return (x.r - y.r) ^ 2 + (x.g - y.g) ^ 2 + (x.b - y.b) ^ 2 + (x.a - y.a) ^ 2 < 1e-10
end
mt.__tostring = function(c) return string.format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end

function Color.Lerp(x, y, t)
  t = math.max(0, math.min(1, t))
  return new(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t)
end

return Color, mt
)lua";

}  // namespace

namespace GF {

void BindColor(gflua::Env& env) {
  detail::DefineValueClass(env.State(), "Color", std::string_view(kColorSource, sizeof(kColorSource) - 1), kColorKey);
}

}  // namespace GF

namespace gflua {

int Convert<scenix::Color>::Push(lua_State* L, const scenix::Color& value) {
  return GF::detail::PushValueTable(L, kColorKey, {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

scenix::Color Convert<scenix::Color>::Check(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, "Color");
  index = lua_absindex(L, index);
  using GF::detail::NumberField;
  lua_pushstring(L, "a");
  const bool hasAlpha = lua_rawget(L, index) != LUA_TNIL;
  lua_pop(L, 1);
  return {NumberField(L, index, "r", "Color"), NumberField(L, index, "g", "Color"), NumberField(L, index, "b", "Color"),
          hasAlpha ? NumberField(L, index, "a", "Color") : 1.0f};
}

}  // namespace gflua
