#pragma once
// Enumerations reach Lua as tables of integers under their full names ("HotUpdate.UpdateType.Force")
// and travel as integers.

#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "gflua/lua_api.h"

namespace gflua {

struct EnumValue {
  EnumValue(std::string_view name, lua_Integer value) : name(name), value(value) {}
  template <class E>
    requires std::is_enum_v<E>
  EnumValue(std::string_view name, E value) : name(name), value(static_cast<lua_Integer>(value)) {}

  std::string_view name;
  lua_Integer value;
};

namespace detail {
void RegisterEnum(lua_State* L, std::string_view name, std::initializer_list<EnumValue> values);
}  // namespace detail

}  // namespace gflua
