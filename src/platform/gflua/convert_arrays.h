#pragma once
// Arrays. A std::vector reaches Lua as an array object indexed from 0 like the engine's arrays:
// arr[0] .. arr[arr.Length - 1], #arr; an index outside 0..Length-1 raises an error naming the index
// and the length. A vector argument takes such an array or a Lua sequence table (1-based).
// std::shared_ptr<std::vector<E>> shares the host's vector, so writes from Lua reach the host.
// Part of convert.h.

#include <utility>
#include <vector>

#include "gflua/convert.h"

namespace gflua {
namespace detail {

// What the one array type needs to know about an element type.
struct ArrayOps {
  std::size_t (*size)(const void* vector);
  int (*get)(lua_State* L, void* vector, std::size_t index, const std::shared_ptr<void>& owner);
  void (*set)(lua_State* L, void* vector, std::size_t index, int valueIndex);
  std::string (*elementName)(lua_State* L);
};

template <class V>
struct ArrayOpsOf {
  using E = typename V::value_type;
  static std::size_t Size(const void* vector) { return static_cast<const V*>(vector)->size(); }
  static int Get(lua_State* L, void* vector, std::size_t index, const std::shared_ptr<void>& owner) {
    V& elements = *static_cast<V*>(vector);
    if constexpr (BoundObject<E>) {
      return PushShared(L, std::shared_ptr<E>(owner, &elements[index]));  // elements by reference
    } else {
      return Convert<E>::Push(L, std::as_const(elements)[index]);
    }
  }
  static void Set(lua_State* L, void* vector, std::size_t index, int valueIndex) {
    (*static_cast<V*>(vector))[index] = Convert<E>::Check(L, valueIndex);
  }
  static std::string ElementName(lua_State* L) { return Convert<E>::Name(L); }
};

template <class V>
inline const ArrayOps kArrayOps{&ArrayOpsOf<V>::Size, &ArrayOpsOf<V>::Get, &ArrayOpsOf<V>::Set,
                                &ArrayOpsOf<V>::ElementName};

int PushArray(lua_State* L, const ArrayOps* ops, void* vector, std::shared_ptr<void> owner);
// The vector of the array object at index when its elements are those of ops, else nullptr.
void* ArrayAt(lua_State* L, int index, const ArrayOps* ops);
std::shared_ptr<void> ArrayOwnerAt(lua_State* L, int index);

}  // namespace detail

template <class E, class A>
struct Convert<std::vector<E, A>> {
  using V = std::vector<E, A>;
  static int Push(lua_State* L, V value) {
    auto shared = std::make_shared<V>(std::move(value));
    return detail::PushArray(L, &detail::kArrayOps<V>, shared.get(), shared);
  }
  static V Check(lua_State* L, int index) {
    if (void* array = detail::ArrayAt(L, index, &detail::kArrayOps<V>)) return *static_cast<V*>(array);
    if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, Name(L));
    index = lua_absindex(L, index);
    V result;
    lua_Integer length = static_cast<lua_Integer>(lua_rawlen(L, index));
    result.reserve(static_cast<std::size_t>(length));
    for (lua_Integer i = 1; i <= length; ++i) {
      lua_rawgeti(L, index, i);
      try {
        result.push_back(Convert<E>::Check(L, -1));
      } catch (const BadArgument& e) {
        throw BadArgument(index, "element " + std::to_string(i) + ": " + e.what());
      }
      lua_pop(L, 1);
    }
    return result;
  }
  static bool Is(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TTABLE || detail::ArrayAt(L, index, &detail::kArrayOps<V>) != nullptr;
  }
  static std::string Name(lua_State* L) { return Convert<E>::Name(L) + "[]"; }
};

template <class E, class A>
struct Convert<std::shared_ptr<std::vector<E, A>>> {
  using V = std::vector<E, A>;
  static int Push(lua_State* L, const std::shared_ptr<V>& vector) {
    if (!vector) {
      lua_pushnil(L);
      return 1;
    }
    return detail::PushArray(L, &detail::kArrayOps<V>, vector.get(), vector);
  }
  static std::shared_ptr<V> Check(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return {};
    void* array = detail::ArrayAt(L, index, &detail::kArrayOps<V>);
    if (array == nullptr) ThrowTypeError(L, index, Name(L));
    return std::shared_ptr<V>(detail::ArrayOwnerAt(L, index), static_cast<V*>(array));
  }
  static bool Is(lua_State* L, int index) {
    return lua_isnoneornil(L, index) || detail::ArrayAt(L, index, &detail::kArrayOps<V>) != nullptr;
  }
  static std::string Name(lua_State* L) { return Convert<E>::Name(L) + "[]"; }
};
template <class E, class A>
struct AcceptsNil<std::shared_ptr<std::vector<E, A>>> : std::true_type {};

}  // namespace gflua
