#pragma once
// What a C++ signature means to Lua. Each parameter is one of:
//   a value (numbers, strings, callbacks, ...: its conversion), a host object (T&, const T&, T by
//   value, T*: the userdata of a bound class or a subclass), an out parameter (a non-const reference
//   or pointer to a value type: not taken from Lua, returned as an extra result after the function's
//   own), or Rest as the last parameter (the remaining arguments).
// Invoke reads the arguments into a tuple on the C++ stack (no heap for numbers), calls, and pushes
// the result and the out parameters.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "gflua/value.h"

namespace gflua::detail {

template <class... A>
struct TypeList {};

template <class F>
struct CallOperatorOf {};

// Result and parameters of a callable; a member function takes its object as first parameter (Self
// when given, so methods of a base bind on a subclass).
template <class F, class Self = void>
struct Signature : Signature<decltype(&F::operator()), CallOperatorOf<F>> {};

template <class R, class... A, class Self>
struct Signature<R (*)(A...), Self> {
  using Result = R;
  using Params = TypeList<A...>;
};
template <class R, class... A, class Self>
struct Signature<R (*)(A...) noexcept, Self> : Signature<R (*)(A...), Self> {};

template <class C, class Self>
using SelfType = std::conditional_t<std::is_void_v<Self> || !std::is_base_of_v<C, Self>, C, Self>;

template <class R, class C, class... A, class Self>
struct Signature<R (C::*)(A...), Self> {
  using Result = R;
  using Params = TypeList<SelfType<C, Self>&, A...>;
};
template <class R, class C, class... A, class Self>
struct Signature<R (C::*)(A...) const, Self> {
  using Result = R;
  using Params = TypeList<const SelfType<C, Self>&, A...>;
};
template <class R, class C, class... A, class Self>
struct Signature<R (C::*)(A...) noexcept, Self> : Signature<R (C::*)(A...), Self> {};
template <class R, class C, class... A, class Self>
struct Signature<R (C::*)(A...) const noexcept, Self> : Signature<R (C::*)(A...) const, Self> {};

// Lambdas and other function objects: the parameters of operator(), without the object itself.
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const, CallOperatorOf<C>> {
  using Result = R;
  using Params = TypeList<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept, CallOperatorOf<C>>
    : Signature<R (C::*)(A...) const, CallOperatorOf<C>> {};

// TypeList<Result, Params...> of a callable.
template <class R, class List>
struct Prepend;
template <class R, class... P>
struct Prepend<R, TypeList<P...>> {
  using type = TypeList<R, P...>;
};
template <class F, class Self = void>
using CallShape = typename Prepend<typename Signature<F, Self>::Result, typename Signature<F, Self>::Params>::type;

enum class ParamKind { Value, Object, ObjectPointer, Out, Rest };

template <class P>
constexpr ParamKind KindOf() {
  using U = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<U, Rest>) {
    return ParamKind::Rest;
  } else if constexpr (std::is_pointer_v<U>) {
    using E = std::remove_pointer_t<U>;
    if constexpr (BoundObject<std::remove_cv_t<E>>) {
      return ParamKind::ObjectPointer;
    } else if constexpr (!std::is_const_v<E>) {
      return ParamKind::Out;
    } else {
      return ParamKind::Value;
    }
  } else if constexpr (BoundObject<U>) {
    return ParamKind::Object;
  } else if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>) {
    return ParamKind::Out;
  } else {
    return ParamKind::Value;
  }
}

template <class P, ParamKind K = KindOf<P>()>
struct ParamOps;

// A converted argument as the parameter takes it: by reference, or moved for by-value parameters.
template <class P, class Stored>
P PassStored(Stored& stored) {
  if constexpr (std::is_lvalue_reference_v<P>) {
    return stored;
  } else {
    return std::move(stored);
  }
}

template <class P>
struct ParamOps<P, ParamKind::Value> {
  using U = std::remove_cvref_t<P>;
  using Stored = U;
  static constexpr int kSlots = 1;
  static constexpr bool kOptional = AcceptsNil<U>::value;
  template <bool kSelf>
  static Stored Get(lua_State* L, int index) {
    if constexpr (kSelf) {
      static_assert(requires { typename U::element_type; },
                    "a method's object is T&, const T&, T* or std::shared_ptr<T>");
      return CheckSharedAs<std::remove_cv_t<typename U::element_type>>(L, index, true);
    } else {
      return Convert<U>::Check(L, index);
    }
  }
  static P Pass(Stored& stored) { return PassStored<P>(stored); }
  static bool Is(lua_State* L, int index) { return Convert<U>::Is(L, index); }
  static std::string Name(lua_State* L) { return Convert<U>::Name(L); }
  static int PushOut(lua_State*, Stored&) { return 0; }
};

template <class P>
struct ParamOps<P, ParamKind::Object> {
  using T = std::remove_cvref_t<P>;
  using Stored = T*;
  static constexpr int kSlots = 1;
  static constexpr bool kOptional = false;
  template <bool kSelf>
  static Stored Get(lua_State* L, int index) {
    return CheckObjectAs<T>(L, index, false, kSelf);
  }
  static P Pass(Stored& stored) { return *stored; }
  static bool Is(lua_State* L, int index) { return IsObject(L, index, TypeKey<T>(), false); }
  static std::string Name(lua_State* L) { return Convert<T>::Name(L); }
  static int PushOut(lua_State*, Stored&) { return 0; }
};

template <class P>
struct ParamOps<P, ParamKind::ObjectPointer> {
  using T = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
  using Stored = T*;
  static constexpr int kSlots = 1;
  static constexpr bool kOptional = true;
  template <bool kSelf>
  static Stored Get(lua_State* L, int index) {
    return CheckObjectAs<T>(L, index, !kSelf, kSelf);
  }
  static P Pass(Stored& stored) { return stored; }
  static bool Is(lua_State* L, int index) { return IsObject(L, index, TypeKey<T>(), true); }
  static std::string Name(lua_State* L) { return Convert<T>::Name(L); }
  static int PushOut(lua_State*, Stored&) { return 0; }
};

template <class P>
struct ParamOps<P, ParamKind::Out> {
  using Stored = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<P>>>;
  static constexpr int kSlots = 0;
  static constexpr bool kOptional = true;
  template <bool kSelf>
  static Stored Get(lua_State*, int) {
    static_assert(!kSelf, "a method's object cannot be an out parameter");
    return Stored{};
  }
  static P Pass(Stored& stored) {
    if constexpr (std::is_pointer_v<P>) {
      return &stored;
    } else {
      return stored;
    }
  }
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return {}; }
  static int PushOut(lua_State* L, Stored& stored) { return Convert<Stored>::Push(L, stored); }
};

template <class P>
struct ParamOps<P, ParamKind::Rest> {
  using Stored = Rest;
  static constexpr int kSlots = 0;
  static constexpr bool kOptional = true;
  template <bool kSelf>
  static Stored Get(lua_State* L, int index) {
    return Convert<Rest>::Check(L, index);
  }
  static P Pass(Stored& stored) { return PassStored<P>(stored); }
  static bool Is(lua_State*, int) { return true; }
  static std::string Name(lua_State*) { return "..."; }
  static int PushOut(lua_State*, Stored&) { return 0; }
};

// Pushes a function's result: a reference to a host object pushes that object, others convert.
template <class R, class X>
int PushResult(lua_State* L, X&& result) {
  using U = std::remove_cvref_t<R>;
  if constexpr (std::is_lvalue_reference_v<R> && BoundObject<U>) {
    return Convert<U*>::Push(L, const_cast<U*>(&result));
  } else {
    return Convert<U>::Push(L, std::forward<X>(result));
  }
}

// Facts about a parameter list, fixed at compile time.
template <class... P>
struct ParamLayout {
  static constexpr std::size_t kCount = sizeof...(P);
  static constexpr bool kHasRest = (... || (KindOf<P>() == ParamKind::Rest));
  static constexpr int kInputs = (0 + ... + ParamOps<P>::kSlots);

  // The Lua position of each parameter counted from 1 (out parameters share the next one's).
  static constexpr std::array<int, kCount> Positions() {
    std::array<int, kCount> positions{};
    [[maybe_unused]] int next = 1;
    [[maybe_unused]] std::size_t i = 0;
    ((positions[i++] = next, next += ParamOps<P>::kSlots), ...);
    return positions;
  }
  // Arguments a caller must give: up to the last one that does not accept nil.
  static constexpr int Required() {
    int required = 0;
    [[maybe_unused]] int next = 1;
    ((required = ParamOps<P>::kSlots == 1 && !ParamOps<P>::kOptional ? next : required,
      next += ParamOps<P>::kSlots),
     ...);
    return required;
  }
  static constexpr bool RestIsLast() {
    std::size_t i = 0;
    bool last = true;
    ((last = last && (KindOf<P>() != ParamKind::Rest || i == kCount - 1), ++i), ...);
    return last;
  }
  static_assert(RestIsLast(), "gflua::Rest must be the last parameter");
  static constexpr std::array<int, kCount> kPositions = Positions();
  static constexpr int kRequired = Required();
};

// Reads the arguments from stack index base on, calls, pushes results and out parameters.
template <bool kMethod, class F, class R, class... P, std::size_t... I>
int InvokeWith([[maybe_unused]] lua_State* L, [[maybe_unused]] int base, const F& function, TypeList<R, P...>,
               std::index_sequence<I...>) {
  using Layout = ParamLayout<P...>;
  std::tuple<typename ParamOps<P>::Stored...> args{
      ParamOps<P>::template Get<kMethod && I == 0>(L, base - 1 + Layout::kPositions[I])...};
  int pushed = 0;
  if constexpr (std::is_void_v<R>) {
    std::invoke(function, ParamOps<P>::Pass(std::get<I>(args))...);
  } else {
    pushed = PushResult<R>(L, std::invoke(function, ParamOps<P>::Pass(std::get<I>(args))...));
  }
  ((pushed += ParamOps<P>::PushOut(L, std::get<I>(args))), ...);
  return pushed;
}

}  // namespace gflua::detail
