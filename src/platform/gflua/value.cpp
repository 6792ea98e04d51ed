/*
 * Moves values between the Lua stack and a variant that holds nil, booleans, numbers and strings
 * by copy and everything else through a Ref. Check picks the alternative from the Lua type and
 * Push visits it to put the value back; the Rest conversions run these for each element. The
 * switches on data_.index() depend on the order of the variant's alternatives.
 */
#include "gflua/value.h"

#include <fmt/format.h>

#include "gflua/protected_call.h"

namespace gflua {

Value::Value(Ref ref) {
  // An empty Ref leaves the variant at monostate, so it reads as nil.
  if (ref) data_ = std::move(ref);
}

int Value::Type() const {
  switch (data_.index()) {
    case 0:
      return LUA_TNIL;
    case 1:
      return LUA_TBOOLEAN;
    case 2:
    case 3:
      return LUA_TNUMBER;
    case 4:
      return LUA_TSTRING;
    default:
      return std::get<Ref>(data_).Type();
  }
}

bool Value::ToBoolean() const {
  if (IsNil()) return false;
  if (auto* b = std::get_if<bool>(&data_)) return *b;
  return true;
}

bool Value::IsNull() const {
  if (IsNil()) return true;
  const Ref* ref = AsRef();
  if (ref == nullptr) return false;
  lua_State* L = ref->State();
  detail::StackRestore restore(L);
  ref->Push(L);
  return gflua::IsNull(L, -1);
}

std::string_view Value::PlainTypeName() const {
  switch (data_.index()) {
    case 0:
      return "nil";
    case 1:
      return "boolean";
    case 2:
      return "integer";
    case 3:
      return "number";
    // As() sends references elsewhere, so only a string reaches this default.
    default:
      return "string";
  }
}

void Value::ThrowCannotConvert(std::string_view target) const {
  throw ArgumentError(fmt::format("cannot convert {} to {}", PlainTypeName(), target));
}

int Convert<Value>::Push(lua_State* L, const Value& value) {
  std::visit(
      [L](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          lua_pushnil(L);
        } else {
          Convert<T>::Push(L, v);
        }
      },
      value.data_);
  return 1;
}

Value Convert<Value>::Check(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return Value();
    case LUA_TBOOLEAN:
      return Value(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
      // Keeps Lua's number subtypes apart: 3 is stored as an integer, 3.0 as a double.
      if (lua_isinteger(L, index)) return Value(lua_tointeger(L, index));
      return Value(lua_tonumber(L, index));
    case LUA_TSTRING:
      return Value(Convert<std::string>::Check(L, index));
    default:
      return Value(Ref::At(L, index));
  }
}

int Convert<Rest>::Push(lua_State* L, const Rest& values) {
  if (!lua_checkstack(L, static_cast<int>(values.size()))) throw Error("Lua stack overflow");
  for (const Value& value : values) Convert<Value>::Push(L, value);
  return static_cast<int>(values.size());
}

Rest Convert<Rest>::Check(lua_State* L, int first) {
  first = lua_absindex(L, first);
  Rest values;
  int top = lua_gettop(L);
  // With first 3 and top 5 this reserves three; with first 6 and top 4 the count is negative and
  // would wrap to a huge size.
  if (top >= first) values.reserve(static_cast<std::size_t>(top - first + 1));
  for (int i = first; i <= top; ++i) values.push_back(Convert<Value>::Check(L, i));
  return values;
}

}  // namespace gflua
