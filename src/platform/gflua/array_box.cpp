// The array object: 0-based element access with bounds checks, Length and #.

#include <fmt/format.h>

#include <cstring>
#include <new>

#include "gflua/boxes.h"

namespace gflua::detail {

// Builds the box inside memory that Lua owns. The metatable goes on last, so its finalizer can
// only ever meet a constructed box. Each call makes a new userdata, even for a vector pushed
// before.
int PushArray(lua_State* L, const ArrayOps* ops, void* vector, std::shared_ptr<void> owner) {
  void* memory = lua_newuserdatauv(L, sizeof(ArrayBox), 0);
  new (memory) ArrayBox{ArrayBox::kMagic, ops, vector, std::move(owner)};
  lua_rawgeti(L, LUA_REGISTRYINDEX, StateOf(L).arrayMetatable);
  lua_setmetatable(L, -2);
  return 1;
}

// The ops pointer doubles as the element type's tag: an array with other ops gives nullptr, just
// as a value that is no array does.
void* ArrayAt(lua_State* L, int index, const ArrayOps* ops) {
  ArrayBox* box = BoxAt<ArrayBox>(L, index);
  return box != nullptr && box->ops == ops ? box->vector : nullptr;
}

// The slot must already be known to hold an array, for instance because ArrayAt returned non-null
// for it; the box is dereferenced unchecked.
std::shared_ptr<void> ArrayOwnerAt(lua_State* L, int index) { return BoxAt<ArrayBox>(L, index)->owner; }

namespace {

ArrayBox& ArrayAtSelf(lua_State* L) {
  ArrayBox* box = BoxAt<ArrayBox>(L, 1);
  if (box == nullptr) ThrowTypeError(L, 1, "array");
  return *box;
}

// The element index at slot 2, within 0..length-1.
std::size_t ElementIndex(lua_State* L, const ArrayBox& box) {
  // Signed, so that a negative index compares correctly below. With length 3, indices 0 to 2 pass,
  // while -1 and 3 throw.
  auto length = static_cast<lua_Integer>(box.ops->size(box.vector));
  int exact = 0;
  // A float with an integral value converts, so 2.0 reads element 2, while 2.5 leaves exact at 0
  // and throws.
  lua_Integer index = lua_tointegerx(L, 2, &exact);
  if (!exact) throw Error(fmt::format("array index must be an integer, got {}", lua_tonumber(L, 2)));
  if (index < 0 || index >= length) {
    throw Error(fmt::format("array index {} out of range (length {})", index, length));
  }
  return static_cast<std::size_t>(index);
}

class ArrayIndex final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    ArrayBox& box = ArrayAtSelf(L);
    // Tests the actual type, so the string "1" is not taken as an index; it falls through to nil
    // like any other unknown key.
    if (lua_type(L, 2) == LUA_TNUMBER) return box.ops->get(L, box.vector, ElementIndex(L, box), box.owner);
    if (lua_type(L, 2) == LUA_TSTRING && std::strcmp(lua_tostring(L, 2), "Length") == 0) {
      lua_pushinteger(L, static_cast<lua_Integer>(box.ops->size(box.vector)));
      return 1;
    }
    lua_pushnil(L);
    return 1;
  }
  std::string Name() const override { return "array index"; }
};

class ArrayNewIndex final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    ArrayBox& box = ArrayAtSelf(L);
    if (lua_type(L, 2) != LUA_TNUMBER) throw Error(fmt::format("cannot set field '{}' of an array", TypeNameAt(L, 2)));
    // Assignment can only replace an existing element: an index equal to the length throws, so
    // scripts cannot append this way.
    std::size_t index = ElementIndex(L, box);
    try {
      // Slot 3 holds the new value, since Lua calls __newindex with the array, the key and the
      // value.
      box.ops->set(L, box.vector, index, 3);
    } catch (const BadArgument& e) {
      throw ArgumentError(fmt::format("cannot set array element {} ({})", index, e.what()));
    }
    return 0;
  }
  std::string Name() const override { return "array element assignment"; }
};

class ArrayLength final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    ArrayBox& box = ArrayAtSelf(L);
    lua_pushinteger(L, static_cast<lua_Integer>(box.ops->size(box.vector)));
    return 1;
  }
  std::string Name() const override { return "array length"; }
};

// Compares the vectors' addresses, not their contents: two userdata pushed for one vector are
// equal, two vectors with the same elements are not.
class ArrayEquality final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    ArrayBox* a = BoxAt<ArrayBox>(L, 1);
    ArrayBox* b = BoxAt<ArrayBox>(L, 2);
    lua_pushboolean(L, a != nullptr && b != nullptr && a->vector == b->vector);
    return 1;
  }
  std::string Name() const override { return "array equality"; }
};

}  // namespace

// The metamethods only refer to their callables, so each one is handed to state.Keep to outlive
// them. luaL_ref pops the finished table, which leaves the stack as it was.
int CreateArrayMetatable(lua_State* L, EnvState& state) {
  lua_newtable(L);
  lua_pushliteral(L, "gflua.Array");
  lua_setfield(L, -2, "__name");
  SetMetamethod(L, "__index", state.Keep(std::make_unique<ArrayIndex>()));
  SetMetamethod(L, "__newindex", state.Keep(std::make_unique<ArrayNewIndex>()));
  SetMetamethod(L, "__len", state.Keep(std::make_unique<ArrayLength>()));
  SetMetamethod(L, "__eq", state.Keep(std::make_unique<ArrayEquality>()));
  SetMetamethod(L, "__gc", state.Keep(std::make_unique<BoxFinalizer<ArrayBox>>()));
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace gflua::detail
