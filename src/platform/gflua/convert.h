#pragma once
// Conversions between C++ values and Lua stack slots: numbers, booleans, strings (also byte arrays),
// enumerations (integers), optional values (nil) and several results at once (tuples). Host objects
// and arrays follow in convert_objects.h and convert_arrays.h.
// As in Lua's own libraries, a number argument also takes a numeric string and a string argument a
// number; Is() (which picks among overloads) goes by the exact type.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "gflua/error.h"
#include "gflua/lua_api.h"

namespace gflua {

// The conversion of one C++ type. Specialise it for a value type of your own (also outside gflua):
//   static int Push(lua_State* L, const T& value);  // pushes the value, returns the slots pushed (1)
//   static T Check(lua_State* L, int index);        // converts, or throws BadArgument (ThrowTypeError)
//   static bool Is(lua_State* L, int index);        // would Check succeed? (picks among overloads)
//   static std::string Name(lua_State* L);          // the type's name in messages
// The primary template converts host objects of bound classes (convert_objects.h).
template <class T>
struct Convert;

// Conversions that accept nil or a missing argument, so trailing ones may be left out by Lua callers.
template <class T>
struct AcceptsNil : std::false_type {};

// The type of the slot at index as a message shows it: "number", "GF.Resource.Texture", "no value".
std::string TypeNameAt(lua_State* L, int index);

// Throws BadArgument "<expected> expected, got <type at index>".
[[noreturn]] void ThrowTypeError(lua_State* L, int index, std::string_view expected);

[[noreturn]] void ThrowConversionError(std::string_view what, std::string_view name, const BadArgument& error);

// The value at index converted to T; a failure throws ArgumentError "<what> '<name>': <reason>".
template <class T>
std::remove_cvref_t<T> FromStack(lua_State* L, int index, std::string_view what, std::string_view name = {}) {
  try {
    return Convert<std::remove_cvref_t<T>>::Check(L, index);
  } catch (const BadArgument& e) {
    ThrowConversionError(what, name, e);
  }
}

template <>
struct Convert<bool> {
  static int Push(lua_State* L, bool value) {
    lua_pushboolean(L, value);
    return 1;
  }
  static bool Check(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TBOOLEAN) return lua_toboolean(L, index);
    if (lua_isnoneornil(L, index)) return false;
    ThrowTypeError(L, index, "boolean");
  }
  static bool Is(lua_State* L, int index) { return lua_type(L, index) <= LUA_TBOOLEAN; }
  static std::string Name(lua_State*) { return "boolean"; }
};
template <>
struct AcceptsNil<bool> : std::true_type {};

namespace detail {
[[noreturn]] void ThrowNotAnInteger(lua_State* L, int index);
[[noreturn]] void ThrowOutOfRange(int index, lua_Integer value);
bool IsInteger(lua_State* L, int index);

inline lua_Integer CheckInteger(lua_State* L, int index, lua_Integer min, lua_Integer max) {
  int exact = 0;
  lua_Integer value = lua_tointegerx(L, index, &exact);
  if (!exact) ThrowNotAnInteger(L, index);
  if (value < min || value > max) ThrowOutOfRange(index, value);
  return value;
}
}  // namespace detail

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Convert<T> {
  static int Push(lua_State* L, T value) {
    lua_pushinteger(L, static_cast<lua_Integer>(value));
    return 1;
  }
  static T Check(lua_State* L, int index) {
    constexpr lua_Integer kMin = std::is_signed_v<T> ? static_cast<lua_Integer>(std::numeric_limits<T>::min()) : 0;
    constexpr lua_Integer kMax = sizeof(T) < sizeof(lua_Integer) || std::is_signed_v<T>
                                     ? static_cast<lua_Integer>(std::numeric_limits<T>::max())
                                     : std::numeric_limits<lua_Integer>::max();
    return static_cast<T>(detail::CheckInteger(L, index, kMin, kMax));
  }
  static bool Is(lua_State* L, int index) { return detail::IsInteger(L, index); }
  static std::string Name(lua_State*) { return "integer"; }
};

template <class T>
  requires std::is_floating_point_v<T>
struct Convert<T> {
  static int Push(lua_State* L, T value) {
    lua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
  }
  static T Check(lua_State* L, int index) {
    int isNumber = 0;
    lua_Number value = lua_tonumberx(L, index, &isNumber);
    if (!isNumber) ThrowTypeError(L, index, "number");
    return static_cast<T>(value);
  }
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
  static std::string Name(lua_State*) { return "number"; }
};

// Enumerations travel as their integer values.
template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  using Underlying = std::underlying_type_t<T>;
  static int Push(lua_State* L, T value) { return Convert<Underlying>::Push(L, static_cast<Underlying>(value)); }
  static T Check(lua_State* L, int index) { return static_cast<T>(Convert<Underlying>::Check(L, index)); }
  static bool Is(lua_State* L, int index) { return detail::IsInteger(L, index); }
  static std::string Name(lua_State*) { return "integer"; }
};

// Strings are byte arrays: embedded zeros survive. Numbers are accepted where a string is expected,
// as Lua itself does.
template <>
struct Convert<std::string_view> {
  static int Push(lua_State* L, std::string_view value) {
    lua_pushlstring(L, value.data(), value.size());
    return 1;
  }
  static std::string_view Check(lua_State* L, int index) {
    int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) ThrowTypeError(L, index, "string");
    std::size_t size = 0;
    const char* data = lua_tolstring(L, index, &size);
    return {data, size};
  }
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING; }
  static std::string Name(lua_State*) { return "string"; }
};

template <>
struct Convert<std::string> {
  static int Push(lua_State* L, const std::string& value) { return Convert<std::string_view>::Push(L, value); }
  static std::string Check(lua_State* L, int index) { return std::string(Convert<std::string_view>::Check(L, index)); }
  static bool Is(lua_State* L, int index) { return Convert<std::string_view>::Is(L, index); }
  static std::string Name(lua_State*) { return "string"; }
};

// A C string argument points into the Lua string and lives as long as the call.
template <>
struct Convert<const char*> {
  static int Push(lua_State* L, const char* value) {
    if (value == nullptr) {
      lua_pushnil(L);
    } else {
      lua_pushstring(L, value);
    }
    return 1;
  }
  static const char* Check(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    return Convert<std::string_view>::Check(L, index).data();
  }
  static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || lua_type(L, index) == LUA_TSTRING; }
  static std::string Name(lua_State*) { return "string"; }
};
template <>
struct AcceptsNil<const char*> : std::true_type {};

template <>
struct Convert<std::nullptr_t> {
  static int Push(lua_State* L, std::nullptr_t) {
    lua_pushnil(L);
    return 1;
  }
  static std::nullptr_t Check(lua_State* L, int index) {
    if (!lua_isnoneornil(L, index)) ThrowTypeError(L, index, "nil");
    return nullptr;
  }
  static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index); }
  static std::string Name(lua_State*) { return "nil"; }
};

// std::nullopt is nil.
template <class T>
struct Convert<std::optional<T>> {
  static int Push(lua_State* L, const std::optional<T>& value) {
    if (!value) {
      lua_pushnil(L);
      return 1;
    }
    return Convert<T>::Push(L, *value);
  }
  static std::optional<T> Check(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return Convert<T>::Check(L, index);
  }
  static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Convert<T>::Is(L, index); }
  static std::string Name(lua_State* L) { return Convert<T>::Name(L) + " or nil"; }
};
template <class T>
struct AcceptsNil<std::optional<T>> : std::true_type {};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

// The C++ name of a type, for messages about types that have no Lua name.
std::string DemangledName(const std::type_info& type);
}  // namespace detail

// A tuple pushes its elements as several values (a function's several results).
template <class... T>
struct Convert<std::tuple<T...>> {
  static int Push(lua_State* L, const std::tuple<T...>& values) {
    int pushed = 0;
    std::apply([L, &pushed](const T&... v) { ((pushed += Convert<std::remove_cvref_t<T>>::Push(L, v)), ...); },
               values);
    return pushed;
  }
  static std::string Name(lua_State*) { return "several values"; }
};

}  // namespace gflua

#include "gflua/convert_objects.h"
#include "gflua/convert_arrays.h"
