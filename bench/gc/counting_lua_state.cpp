/*
 * Gives each Lua state its own count of live bytes and raises one process-wide peak when a count
 * passes it, so the peak is the largest single heap, not a sum.
 */
#include "gc/counting_lua_state.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <lua.hpp>

namespace {

std::atomic<std::size_t> peakBytes{0};

struct HeapCounter {
  std::size_t live = 0;
};

void* CountingAlloc(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* counter = static_cast<HeapCounter*>(ud);
  if (newSize == 0) {
    if (block) counter->live -= oldSize;
    std::free(block);
    return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  // A failed realloc leaves the old block allocated, so its bytes stay counted.
  if (!moved) return nullptr;
  // Without an old block, oldSize can be Lua's type tag, so it isn't subtracted.
  counter->live = counter->live - (block ? oldSize : 0) + newSize;
  if (counter->live > peakBytes.load(std::memory_order_relaxed)) peakBytes.store(counter->live, std::memory_order_relaxed);
  return moved;
}

// Returning from here lets Lua abort the process.
int Panic(lua_State* L) {
  std::fprintf(stderr, "unprotected Lua error: %s\n", lua_tostring(L, -1));
  return 0;
}

}  // namespace

// Lua's own luaL_newstate with the counting allocator; the counter lives as long as the process.
extern "C" lua_State* luaL_newstate() {
  lua_State* L = lua_newstate(CountingAlloc, new HeapCounter);
  if (L) lua_atpanic(L, Panic);
  return L;
}

namespace gfbench {

std::size_t PeakLuaHeapBytes() { return peakBytes.load(); }

}  // namespace gfbench
