#pragma once
// The userdata layouts of the layer: host objects, arrays and callables owned by Lua.

#include <cstdint>
#include <memory>

#include "gflua/convert.h"
#include "gflua/env_state.h"

namespace gflua::detail {

struct ObjectBox {
  static constexpr std::uint32_t kMagic = 0x676f626a;
  std::uint32_t magic;
  const TypeInfo* type;  // the registered class the object is seen as
  void* object;          // the object as that class
  void* identity;        // its most-derived address: the same object pushes as the same userdata
  std::shared_ptr<void> owner;
};

struct ArrayBox {
  static constexpr std::uint32_t kMagic = 0x67617272;
  std::uint32_t magic;
  const ArrayOps* ops;
  void* vector;
  std::shared_ptr<void> owner;
};

struct CallableBox {
  static constexpr std::uint32_t kMagic = 0x6766756e;
  std::uint32_t magic;
  std::unique_ptr<Callable> callable;
};

template <class Box>
Box* BoxAt(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA || lua_rawlen(L, index) != sizeof(Box)) return nullptr;
  auto* box = static_cast<Box*>(lua_touserdata(L, index));
  return box->magic == Box::kMagic ? box : nullptr;
}

// Runs the destructor of a box when Lua collects it; a finalized box no longer passes BoxAt.
template <class Box>
class BoxFinalizer final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    if (Box* box = BoxAt<Box>(L, 1)) {
      box->magic = 0;
      box->~Box();
    }
    return 0;
  }
  std::string Name() const override { return "__gc"; }
};

// Sets field name of the table on top of the stack to a function calling callable.
void SetMetamethod(lua_State* L, const char* name, const Callable& callable);

// The metatable of every array object, as a registry reference.
int CreateArrayMetatable(lua_State* L, EnvState& state);

// The object of box seen as the class of key (walking up the parents), or nullptr.
void* CastTo(const ObjectBox& box, const void* key);
bool IsDestroyed(const ObjectBox& box);

}  // namespace gflua::detail
