#pragma once
// A reference to a Lua value held by the host: a registry slot plus a handle to its environment.
// Copies share the slot; when the last copy goes, the slot is queued and the environment's
// maintenance tick releases it. After the environment is disposed every reference answers
// IsDisposed() and any use throws DisposedError.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "gflua/convert.h"
#include "gflua/protected_call.h"

namespace gflua {

class Value;
struct Rest;

namespace detail {
struct EnvState;
class CallbackHandle;

// One registry slot, shared by the copies of a reference.
struct RefSlot {
  RefSlot(std::shared_ptr<EnvState> state, int ref);
  ~RefSlot();  // queues the slot for the environment's maintenance tick
  RefSlot(const RefSlot&) = delete;
  RefSlot& operator=(const RefSlot&) = delete;

  std::shared_ptr<EnvState> state;
  lua_State* const* mainState;  // the environment's main state, null once disposed
  int ref;
};

// Calls with at most this many arguments fit the stack room Lua guarantees a C function.
constexpr std::size_t kUncheckedArguments = 8;

template <class R>
struct ResultShape {
  static constexpr int kCount = 1;
};
template <>
struct ResultShape<void> {
  static constexpr int kCount = 0;
};
template <>
struct ResultShape<Rest> {
  static constexpr int kCount = LUA_MULTRET;
};
template <class... T>
struct ResultShape<std::tuple<T...>> {
  static constexpr int kCount = sizeof...(T);
};

// The results of a call from stack index first on, as R.
template <class R>
R TakeResults(lua_State* L, int first) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, Rest>) {
    return Convert<R>::Check(L, first);
  } else if constexpr (ResultShape<R>::kCount != 1) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return R{FromStack<std::tuple_element_t<I, R>>(L, first + static_cast<int>(I), "result")...};
    }(std::make_index_sequence<std::tuple_size_v<R>>());
  } else {
    return FromStack<R>(L, first, "result");
  }
}
// Calls the value in L's registry slot ref in protected mode, as Ref::Call does. Calls made while no
// Lua function runs use the standing message handler; the others push one.
template <class R, class... A>
R CallRegistryValue(lua_State* L, int ref, A&&... args) {
  if constexpr (std::is_void_v<R> && sizeof...(A) == 0) {
    // The frame hooks' shape: from the host's loop only the function is pushed, and nothing is left.
    if (StandingMessageHandler(L) != 0) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
      LuaEntry entry;
      if (lua_pcall(L, 0, 0, kStandingHandler) != LUA_OK) [[unlikely]] ThrowCallError(L, lua_gettop(L) - 1);
      return;
    }
  }
  const int top = lua_gettop(L);
  const bool standing = StandingMessageHandler(L) != 0;
  const int handler = standing ? kStandingHandler : PushMessageHandler(L);
  const int function = standing ? top + 1 : top + 2;
  StackRestore restore(L, top);
  if constexpr (sizeof...(A) > kUncheckedArguments) {
    if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 1)) throw Error("Lua stack overflow");
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  int nargs = 0;
  ((nargs += Convert<std::decay_t<A>>::Push(L, std::forward<A>(args))), ...);
  {
    LuaEntry entry;
    if (lua_pcall(L, nargs, ResultShape<R>::kCount, handler) != LUA_OK) [[unlikely]] ThrowCallError(L, top);
  }
  return TakeResults<R>(L, function);
}

}  // namespace detail

class Ref {
 public:
  Ref() = default;
  // References the value at index (nil gives an empty reference).
  static Ref At(lua_State* L, int index);

  // True when the reference holds a value (of a live or a disposed environment).
  explicit operator bool() const { return slot_ != nullptr; }
  bool IsDisposed() const;
  // LUA_TNIL for an empty reference, else the Lua type of the value.
  int Type() const;
  bool IsTable() const { return Type() == LUA_TTABLE; }
  bool IsFunction() const { return Type() == LUA_TFUNCTION; }

  // The environment's main state; throws for an empty or disposed reference.
  lua_State* State() const {
    if (!slot_) ThrowEmpty();
    lua_State* L = *slot_->mainState;
    if (L == nullptr) throw DisposedError();
    return L;
  }
  // Pushes the value onto L, a thread of the same environment.
  void Push(lua_State* L) const;

  // Fields, with the table's metamethods.
  template <class T = Value>
  T Get(std::string_view key) const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    Push(L);
    lua_pushlstring(L, key.data(), key.size());
    detail::ProtectedGet(L, -2);
    return FromStack<T>(L, -1, "field", key);
  }
  template <class T = Value>
  T Get(lua_Integer index) const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    Push(L);
    lua_pushinteger(L, index);
    detail::ProtectedGet(L, -2);
    return FromStack<T>(L, -1, "element");
  }
  template <class T>
  void Set(std::string_view key, T&& value) const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    Push(L);
    lua_pushlstring(L, key.data(), key.size());
    Convert<std::decay_t<T>>::Push(L, std::forward<T>(value));
    detail::ProtectedSet(L, -3);
  }
  template <class T>
  void Set(lua_Integer index, T&& value) const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    Push(L);
    lua_pushinteger(L, index);
    Convert<std::decay_t<T>>::Push(L, std::forward<T>(value));
    detail::ProtectedSet(L, -3);
  }
  // The raw length of a table or string.
  std::size_t Length() const;
  // The table's keys and values (raw, no metamethods).
  std::vector<std::pair<Value, Value>> Pairs() const;

  // Calls the value in protected mode. R is void, one type, a std::tuple of several, or Rest for all
  // results; a Rest argument spreads into several arguments.
  template <class R = void, class... A>
  R Call(A&&... args) const {
    return detail::CallRegistryValue<R>(State(), slot_->ref, std::forward<A>(args)...);
  }

  // The value converted to T.
  template <class T>
  T As() const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    Push(L);
    return FromStack<T>(L, -1, "value");
  }

 private:
  friend class detail::CallbackHandle;  // calls through the slot directly
  explicit Ref(std::shared_ptr<detail::RefSlot> slot) : slot_(std::move(slot)) {}
  [[noreturn]] static void ThrowEmpty();
  std::shared_ptr<detail::RefSlot> slot_;
};

template <>
struct Convert<Ref> {
  static int Push(lua_State* L, const Ref& ref) {
    if (ref) {
      ref.Push(L);
    } else {
      lua_pushnil(L);
    }
    return 1;
  }
  static Ref Check(lua_State* L, int index) { return Ref::At(L, index); }
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return "any"; }
};
template <>
struct AcceptsNil<Ref> : std::true_type {};

}  // namespace gflua
