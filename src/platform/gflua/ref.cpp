/*
 * Holds Lua values for the host through registry slots. A reference pins its value with luaL_ref,
 * and each use goes through State(), which throws for an empty or disposed reference, before it
 * reads the slot. The last copy to go only queues the slot number.
 */
#include "gflua/ref.h"

#include <fmt/format.h>

#include "gflua/env_state.h"
#include "gflua/value.h"

namespace gflua {
namespace detail {

RefSlot::RefSlot(std::shared_ptr<EnvState> owner, int slot)
    : state(std::move(owner)), mainState(&state->L), ref(slot) {}

RefSlot::~RefSlot() {
  // After disposal there is no registry left to release the slot from.
  if (!state->Disposed()) state->pendingReleases.push_back(ref);
}

}  // namespace detail

Ref Ref::At(lua_State* L, int index) {
  if (lua_isnoneornil(L, index)) return Ref();
  // luaL_ref pops what it stores, so it gets a copy and the caller's stack stays as it was.
  lua_pushvalue(L, index);
  int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  return Ref(std::make_shared<detail::RefSlot>(detail::StateOf(L).shared_from_this(), ref));
}

bool Ref::IsDisposed() const { return slot_ != nullptr && slot_->state->Disposed(); }

int Ref::Type() const {
  if (!slot_) return LUA_TNIL;
  lua_State* L = State();
  lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
  int type = lua_type(L, -1);
  lua_pop(L, 1);
  return type;
}

void Ref::ThrowEmpty() { throw Error("attempt to use an empty reference"); }

void Ref::Push(lua_State* L) const {
  // Called for its checks alone: it throws before slot_ is dereferenced below.
  State();
  // Slot numbers mean something only in their own registry; elsewhere the same number could name
  // another value.
  if (&detail::StateOf(L) != slot_->state.get()) throw Error("attempt to use a reference in another environment");
  lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
}

std::size_t Ref::Length() const {
  lua_State* L = State();
  detail::StackRestore restore(L);
  Push(L);
  int type = lua_type(L, -1);
  if (type != LUA_TTABLE && type != LUA_TSTRING) {
    throw Error(fmt::format("table expected, got {}", lua_typename(L, type)));
  }
  return lua_rawlen(L, -1);
}

std::vector<std::pair<Value, Value>> Ref::Pairs() const {
  lua_State* L = State();
  detail::StackRestore restore(L);
  Push(L);
  if (!lua_istable(L, -1)) throw Error(fmt::format("table expected, got {}", luaL_typename(L, -1)));
  std::vector<std::pair<Value, Value>> pairs;
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    pairs.emplace_back(Convert<Value>::Check(L, -2), Convert<Value>::Check(L, -1));
    // Drops the value but keeps the key, from which lua_next continues.
    lua_pop(L, 1);
  }
  return pairs;
}

}  // namespace gflua
