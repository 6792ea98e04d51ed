#pragma once
// The binding layer's side of the Lua sampler (lua_sampler.h): what a host call into Lua and a binding's
// return tell it. While no sampler runs, each probe costs one test of a flag.

#include <atomic>

#include "gflua/lua_api.h"

namespace gflua::detail {

struct SamplerProbe {
  bool sampling = false;                // read and written on the main thread only
  std::atomic<int> depth{0};            // open host calls into Lua; written by the main thread only
  std::atomic<long long> pendingNs{0};  // time inside Lua not yet charged to a stack

  // The main thread's side, which runs on every call: plain loads and stores, no locked instructions.
  bool Pending() const { return pendingNs.load(std::memory_order_relaxed) != 0; }
  void Enter() { depth.store(depth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
  // True when the outermost call returned.
  bool Leave() {
    const int open = depth.load(std::memory_order_relaxed) - 1;
    depth.store(open, std::memory_order_relaxed);
    return open == 0;
  }
};
inline SamplerProbe samplerProbe;

// Takes the pending time as a sample of L's stack, if there is any.
void TakeSample(lua_State* L) noexcept;

// A new Lua state is sampled from its start while a sampler runs.
void AttachSampler(lua_State* L);

// Marks a host call into Lua for the sampler.
class LuaEntry {
 public:
  LuaEntry() : counted_(samplerProbe.sampling) {
    if (counted_) [[unlikely]] samplerProbe.Enter();
  }
  ~LuaEntry() {
    // Time pending when the outermost call returns belongs to a stack that is gone.
    if (counted_ && samplerProbe.Leave()) [[unlikely]] {
      if (samplerProbe.Pending()) samplerProbe.pendingNs.store(0, std::memory_order_relaxed);
    }
  }
  LuaEntry(const LuaEntry&) = delete;
  LuaEntry& operator=(const LuaEntry&) = delete;

 private:
  bool counted_;
};

}  // namespace gflua::detail
