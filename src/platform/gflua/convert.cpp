/*
 * Supplies the error messages and the null and integer tests behind the conversion templates: a
 * mismatch is thrown as BadArgument, which ThrowConversionError turns into an ArgumentError naming
 * the value.
 */
#include "gflua/convert.h"

#include <fmt/format.h>

#include "gflua/boxes.h"

namespace gflua {

std::string TypeNameAt(lua_State* L, int index) {
  // Boxes come first, since luaL_typename would call them just "userdata".
  if (auto* object = detail::BoxAt<detail::ObjectBox>(L, index)) return object->type->name;
  if (auto* array = detail::BoxAt<detail::ArrayBox>(L, index)) return array->ops->elementName(L) + "[]";
  if (lua_type(L, index) == LUA_TNONE) return "no value";
  return luaL_typename(L, index);
}

void ThrowTypeError(lua_State* L, int index, std::string_view expected) {
  throw BadArgument(index, fmt::format("{} expected, got {}", expected, TypeNameAt(L, index)));
}

void ThrowConversionError(std::string_view what, std::string_view name, const BadArgument& error) {
  if (name.empty()) throw ArgumentError(fmt::format("{}: {}", what, error.what()));
  throw ArgumentError(fmt::format("{} '{}': {}", what, name, error.what()));
}

bool IsNull(lua_State* L, int index) {
  if (lua_isnoneornil(L, index)) return true;
  auto* box = detail::BoxAt<detail::ObjectBox>(L, index);
  // A box whose host object is destroyed counts as null, although the userdata still exists.
  return box != nullptr && detail::IsDestroyed(*box);
}

namespace detail {

void ThrowNotAnInteger(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TNUMBER) throw BadArgument(index, "number has no integer representation");
  ThrowTypeError(L, index, "number");
}

void ThrowOutOfRange(int index, lua_Integer value) {
  throw BadArgument(index, fmt::format("integer {} out of range", value));
}

bool IsInteger(lua_State* L, int index) {
  // Without this test lua_tointegerx would also accept the string "3". The number 3.0 passes, 3.5
  // does not.
  if (lua_type(L, index) != LUA_TNUMBER) return false;
  int exact = 0;
  lua_tointegerx(L, index, &exact);
  return exact != 0;
}

}  // namespace detail
}  // namespace gflua
