#pragma once
// Host callbacks made from Lua functions. A std::function of a supported shape converts from a Lua
// function (nil gives an empty one) by holding a reference to it; calling it is a protected call and
// a Lua error reaches the caller as LuaError with the Lua traceback. The environment counts the Lua
// functions that host callbacks hold, so that disposal can refuse while any is alive.
// The supported shapes are listed in callback_shapes.h (and beside the conversions of other libraries'
// value types). A binding may take a callback of any other shape (host functions still reach it), but a
// Lua function handed for one is refused with an error naming the shape.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "gflua/callback_recorder.h"
#include "gflua/overload.h"

namespace gflua {

// True for the callback signatures (parameters without const and references) a Lua function may
// stand in for.
template <class Sig>
struct CallbackShape : std::false_type {};

namespace detail {

struct EnvState;

// One Lua function held by host callbacks, listed by its environment while it lives.
class CallbackHandle {
 public:
  CallbackHandle(lua_State* L, int index);
  ~CallbackHandle();
  CallbackHandle(const CallbackHandle&) = delete;
  CallbackHandle& operator=(const CallbackHandle&) = delete;
  const Ref& Function() const { return function_; }
  // Calls the function as Ref::Call does, one step nearer its state: every frame's hooks come here.
  template <class R, class... A>
  R Call(A&&... args) const {
    lua_State* L = *mainState_;
    if (L == nullptr) throw DisposedError();
    if (callbackProbe.recorder != nullptr && site_) [[unlikely]] RecordCall(L, args...);
    return CallRegistryValue<R>(L, ref_, std::forward<A>(args)...);
  }
  // The Lua function's own address: equal for two handles of the same function.
  const void* Identity() const;

 private:
  // The arguments are converted once more, only to learn their Lua types.
  template <class... A>
  void RecordCall(lua_State* L, const A&... args) const {
    StackRestore restore(L);
    const int top = lua_gettop(L);
    if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 1)) return;
    (Convert<std::decay_t<A>>::Push(L, args), ...);
    callbackProbe.recorder->Record(*site_, L, top);
  }

  Ref function_;
  std::unique_ptr<CallbackSite> site_;  // while recording: where the function was handed over
  lua_State* const* mainState_;  // function_'s, null once disposed
  int ref_;                      // function_'s registry slot
  std::shared_ptr<EnvState> state_;
  std::uint64_t id_;
};

// How messages and tools spell a type that may have no conversion.
template <class T>
std::string ShapePartName(lua_State* L) {
  if constexpr (requires { Convert<T>::Name(L); }) {
    return Convert<T>::Name(L);
  } else {
    return DemangledName(typeid(T));
  }
}

template <class R>
std::string ShapeResultName(lua_State* L) {
  if constexpr (std::is_void_v<R>) {
    return {};
  } else if constexpr (IsTuple<R>::value) {
    // Several results, as a Lua function returns them.
    return [L]<std::size_t... I>(std::index_sequence<I...>) {
      std::string names;
      ((names += (I == 0 ? "" : ", ") + ShapePartName<std::tuple_element_t<I, R>>(L)), ...);
      return ": " + names;
    }(std::make_index_sequence<std::tuple_size_v<R>>());
  } else {
    return ": " + ShapePartName<R>(L);
  }
}

// A shape as the language server writes it: "fun(integer, Vector3)", "fun(): boolean".
template <class R, class... A>
std::string CallbackShapeName(lua_State* L) {
  std::string params;
  ((params += (params.empty() ? "" : ", ") + ShapePartName<std::remove_cvref_t<A>>(L)), ...);
  return "fun(" + params + ")" + ShapeResultName<R>(L);
}

[[noreturn]] void ThrowShapeNotConvertible(int index, const std::string& shape);

template <class R, class... A>
struct LuaCallback {
  std::shared_ptr<CallbackHandle> handle;
  R operator()(A... args) const { return handle->template Call<R>(std::forward<A>(args)...); }
};

}  // namespace detail

template <class R, class... A>
struct Convert<std::function<R(A...)>> {
  using Function = std::function<R(A...)>;

  static int Push(lua_State* L, const Function& function) {
    if (!function) {
      lua_pushnil(L);
    } else if (const Ref* lua = LuaFunctionOf(function)) {
      lua->Push(L);
    } else {
      // A host function handed to Lua becomes a Lua function that calls it.
      auto bound = std::make_unique<detail::BoundFunction<false, Function, detail::TypeList<R, A...>>>(function);
      bound->SetName("host function");
      detail::PushOwnedCallable(L, std::move(bound));
    }
    return 1;
  }
  static constexpr bool kConvertible = CallbackShape<R(std::remove_cvref_t<A>...)>::value;

  // The Lua function a callback made from one calls; null for a host function.
  static const Ref* LuaFunctionOf(const Function& function) {
    if constexpr (kConvertible) {
      auto* lua = function.template target<detail::LuaCallback<R, A...>>();
      return lua ? &lua->handle->Function() : nullptr;
    } else {
      return nullptr;
    }
  }

  static Function Check(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return {};
    if (lua_type(L, index) != LUA_TFUNCTION) ThrowTypeError(L, index, "function");
    if constexpr (kConvertible) {
      return detail::LuaCallback<R, A...>{std::make_shared<detail::CallbackHandle>(L, index)};
    } else {
      detail::ThrowShapeNotConvertible(index, detail::CallbackShapeName<R, A...>(L));
    }
  }
  static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || lua_type(L, index) == LUA_TFUNCTION; }
  // Tools and messages show the shape of a callback Lua can make; any other stays a plain "function".
  static std::string Name(lua_State* L) { return kConvertible ? detail::CallbackShapeName<R, A...>(L) : "function"; }
};
template <class Sig>
struct AcceptsNil<std::function<Sig>> : std::true_type {};

// Which Lua function a callback made from one calls (to find it again in a list of handlers); null for
// an empty callback or a host function.
template <class R, class... A>
const void* LuaFunctionIdentity(const std::function<R(A...)>& function) {
  if constexpr (Convert<std::function<R(A...)>>::kConvertible) {
    auto* lua = function.template target<detail::LuaCallback<R, A...>>();
    return lua ? lua->handle->Identity() : nullptr;
  }
  return nullptr;
}

}  // namespace gflua

// Declares one more callback shape, at global scope: GFLUA_CALLBACK_SHAPE(void(int, float));
#define GFLUA_CALLBACK_SHAPE(...) \
  template <>                     \
  struct gflua::CallbackShape<__VA_ARGS__> : std::true_type {}

#include "gflua/callback_shapes.h"
