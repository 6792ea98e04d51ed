/*
 * Ties a Lua function held by host callbacks to its environment: construction takes a reference
 * and lists the function under a fresh id, destruction removes that entry.
 */
#include "gflua/callback.h"

#include <fmt/format.h>

#include "gflua/env_state.h"

namespace gflua::detail {
namespace {

std::string Describe(lua_State* L, int index) {
  lua_Debug info;
  // lua_getinfo with ">" pops the function it describes, so this copy is consumed and the stack
  // stays balanced.
  lua_pushvalue(L, index);
  lua_getinfo(L, ">S", &info);
  if (info.what != nullptr && std::string_view(info.what) == "C") return "C function";
  return fmt::format("function at {}:{}", info.short_src, info.linedefined);
}

}  // namespace

void ThrowShapeNotConvertible(int index, const std::string& shape) {
  throw BadArgument(index, fmt::format("cannot convert the function: callback shape {} is not convertible", shape));
}

// function_ must be initialized first, since mainState_ and ref_ are read from its slot.
CallbackHandle::CallbackHandle(lua_State* L, int index)
    : function_(Ref::At(L, index)),
      mainState_(function_.slot_->mainState),
      ref_(function_.slot_->ref),
      state_(StateOf(L).shared_from_this()),
      id_(state_->nextCallbackId++) {
  state_->liveCallbacks.emplace(id_, Describe(L, index));
  if (callbackProbe.recorder != nullptr && callbackProbe.binding != nullptr) [[unlikely]] {
    // With firstArgument 2, a function at stack index 3 is recorded as argument 1.
    site_ = std::make_unique<CallbackSite>(
        CallbackSite{callbackProbe.binding->Name(), lua_absindex(L, index) - callbackProbe.firstArgument});
  }
}

CallbackHandle::~CallbackHandle() { state_->liveCallbacks.erase(id_); }

const void* CallbackHandle::Identity() const {
  lua_State* L = function_.State();
  function_.Push(L);
  const void* identity = lua_topointer(L, -1);
  lua_pop(L, 1);
  return identity;
}

}  // namespace gflua::detail
