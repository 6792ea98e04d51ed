#pragma once
// Lua values held by the host without knowing their type in advance: Value (one value), Rest (the
// trailing arguments of a call, or all results) and StackValue (a view of one argument for the
// length of a bound call, which costs nothing to take).

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "gflua/ref.h"

namespace gflua {

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : data_(value) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  Value(T value) : data_(static_cast<lua_Integer>(value)) {}
  template <class T>
    requires std::is_floating_point_v<T>
  Value(T value) : data_(static_cast<double>(value)) {}
  Value(std::string value) : data_(std::move(value)) {}
  Value(std::string_view value) : data_(std::string(value)) {}
  Value(const char* value) : data_(std::string(value)) {}
  Value(Ref ref);

  // LUA_TNIL, LUA_TBOOLEAN, LUA_TNUMBER, LUA_TSTRING or the type of the referenced value.
  int Type() const;
  bool IsNil() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsInteger() const { return std::holds_alternative<lua_Integer>(data_); }
  // Lua truth: everything but nil and false.
  bool ToBoolean() const;
  // nil, or a host object that reports IsDestroyed().
  bool IsNull() const;
  // Tables, functions, userdata and threads are held by reference.
  const Ref* AsRef() const { return std::get_if<Ref>(&data_); }

  // The value converted to T; numbers, booleans, strings and nil convert without a Lua state.
  template <class T>
  T As() const {
    if (const Ref* ref = AsRef()) return ref->As<T>();
    return FromPlain<std::remove_cvref_t<T>>();
  }

 private:
  friend struct Convert<Value>;
  template <class T>
  T FromPlain() const;
  [[noreturn]] void ThrowCannotConvert(std::string_view target) const;
  std::string_view PlainTypeName() const;

  std::variant<std::monostate, bool, lua_Integer, double, std::string, Ref> data_;
};

template <class T>
T Value::FromPlain() const {
  if constexpr (std::is_same_v<T, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (IsNil()) return false;
    if (auto* b = std::get_if<bool>(&data_)) return *b;
    ThrowCannotConvert("boolean");
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (auto* i = std::get_if<lua_Integer>(&data_)) return static_cast<T>(*i);
    if (auto* d = std::get_if<double>(&data_)) {
      if (std::is_floating_point_v<T> || static_cast<double>(static_cast<lua_Integer>(*d)) == *d) {
        return static_cast<T>(*d);
      }
    }
    ThrowCannotConvert(std::is_floating_point_v<T> ? "number" : "integer");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&data_)) return *s;
    ThrowCannotConvert("string");
  } else if constexpr (detail::IsOptional<T>::value) {
    if (IsNil()) return std::nullopt;
    return FromPlain<typename T::value_type>();
  } else {
    if (IsNil() && AcceptsNil<T>::value) return T{};
    ThrowCannotConvert("the requested type");
  }
}

// The trailing arguments of a bound function (its last parameter), or all results of a call. As an
// argument of Ref::Call it spreads into several arguments.
struct Rest : std::vector<Value> {
  using std::vector<Value>::vector;
};

// One argument of the running bound call, read in place.
class StackValue {
 public:
  StackValue(lua_State* L, int index) : L_(L), index_(lua_absindex(L, index)) {}
  int Type() const { return lua_type(L_, index_); }
  bool IsNull() const { return gflua::IsNull(L_, index_); }
  lua_State* State() const { return L_; }
  int Index() const { return index_; }
  template <class T>
  T As() const {
    return FromStack<T>(L_, index_, "value");
  }

 private:
  lua_State* L_;
  int index_;
};

template <>
struct Convert<Value> {
  static int Push(lua_State* L, const Value& value);
  static Value Check(lua_State* L, int index);
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return "any"; }
};
template <>
struct AcceptsNil<Value> : std::true_type {};

template <>
struct Convert<Rest> {
  static int Push(lua_State* L, const Rest& values);
  static Rest Check(lua_State* L, int first);
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return "..."; }
};

template <>
struct Convert<StackValue> {
  static int Push(lua_State* L, const StackValue& value) {
    lua_pushvalue(L, value.Index());
    return 1;
  }
  static StackValue Check(lua_State* L, int index) { return StackValue(L, index); }
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return "any"; }
};
template <>
struct AcceptsNil<StackValue> : std::true_type {};

}  // namespace gflua
