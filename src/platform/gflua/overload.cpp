/*
 * Resolves a call among several signatures: the first in registration order that accepts the
 * arguments runs, and if none does, the error shows the given types beside the signatures.
 */
#include "gflua/overload.h"

#include <fmt/format.h>

namespace gflua::detail {

int OverloadSet::CallMatching(lua_State* L, int base) const {
  int top = lua_gettop(L);
  int argc = top - base + 1;
  for (const auto& overload : overloads_) {
    if (overload->Accepts(L, base, argc)) return overload->Call(L, base);
  }
  std::string given;
  // A method's object is left out, as it is in the listed parameters.
  for (int i = base + (method_ ? 1 : 0); i <= top; ++i) {
    if (!given.empty()) given += ", ";
    given += TypeNameAt(L, i);
  }
  std::string signatures;
  for (const auto& overload : overloads_) signatures += fmt::format("\n\t{}{}", name_, overload->Parameters(L));
  throw Error(fmt::format("no overload of '{}' takes ({}); its signatures are:{}", name_, given, signatures));
}

}  // namespace gflua::detail
