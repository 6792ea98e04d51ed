#pragma once
// A sampling profiler of Lua call stacks. A timer thread ticks at a fixed interval and counts the time
// that passed while the main thread was inside Lua (a host call into Lua is open); the main thread takes
// the stack at its next chance: an instruction-count hook in Lua code, or the return of the host binding
// that was running, which is then the stack's innermost frame under its bound name. Time outside Lua
// is never charged to a Lua stack. Main thread only, apart from the timer.
//
// While no sampler exists, the probes in the binding layer cost one test of a flag.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gflua/lua_api.h"
#include "gflua/sampler_probe.h"

namespace gflua {

struct SampledFrame {
  std::string name;  // the function's name, or the binding's bound name ("GF.Utils.Common.GetTimestamp")
  std::string file;  // the chunk ("Game/Bootstrap.lua"), or "[C]" for a native function
  int line = 0;      // where the function is defined; 0 for a native function
};

class LuaSampler {
 public:
  // The stack from its outermost frame to its innermost, and the main thread's time inside Lua that
  // the sample stands for.
  using Sink = std::function<void(const std::vector<SampledFrame>& stack, std::chrono::nanoseconds weight)>;

  // One sampler at a time; throws std::logic_error for a second. Every Lua state made from now on (and
  // each one given to Attach) is sampled.
  LuaSampler(std::chrono::microseconds interval, Sink sink);
  ~LuaSampler();
  LuaSampler(const LuaSampler&) = delete;
  LuaSampler& operator=(const LuaSampler&) = delete;

  // Samples a state that existed before the sampler (and the coroutines it creates from now on).
  void Attach(lua_State* L);

  // Instructions between two looks at the timer; small enough that a tick waits a few microseconds.
  static constexpr int kHookInstructions = 1000;

 private:
  std::jthread timer_;
};

}  // namespace gflua
