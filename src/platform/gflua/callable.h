#pragma once
// Everything Lua calls in the host - bound functions, property access, array access, finalizers - is
// a Callable reached through the one trampoline. The trampoline runs Invoke inside try/catch, keeps
// the message of any exception on the Lua stack, leaves the C++ scope (and with it every object that
// has a destructor) and only then raises the Lua error.

#include <memory>
#include <string>

#include "gflua/lua_api.h"

namespace gflua::detail {

class Callable {
 public:
  virtual ~Callable() = default;
  // Pushes exactly the returned number of results above the arguments, or throws.
  virtual int Invoke(lua_State* L) const = 0;
  // The name that errors show, such as "GF.Utils.Common.GetRelativePath".
  virtual std::string Name() const = 0;
};

// Pushes a Lua function that calls callable; the callable must outlive it (the environment keeps it).
void PushCallable(lua_State* L, const Callable& callable);

// Pushes a Lua function that owns callable: it is destroyed when Lua collects the function.
void PushOwnedCallable(lua_State* L, std::unique_ptr<Callable> callable);

}  // namespace gflua::detail
