/*
 * A timer thread adds elapsed time to the shared probe while a host call into Lua is open, and the
 * Lua thread later takes that time and hands the sink one stack for it. The timer itself touches
 * no lua_State; the walk runs in TakeSample, which the count hook calls. Probe and sink are shared
 * by the whole process, and the hook is set only on states attached while sampling is on.
 */
#include "gflua/lua_sampler.h"

#include <algorithm>
#include <stdexcept>

#include "gflua/callable.h"

namespace gflua {
namespace detail {

// The callable behind a function value made by PushCallable, or null (trampoline.cpp).
const Callable* CallableOf(lua_State* L, int index);

namespace {

LuaSampler::Sink& SamplerSink() {
  static LuaSampler::Sink sink;
  return sink;
}

void SamplerCountHook(lua_State* L, lua_Debug*) {
  if (samplerProbe.Pending()) TakeSample(L);
}

SampledFrame FrameAt(lua_State* L, lua_Debug& ar) {
  lua_getinfo(L, "Snf", &ar);  // pushes the function
  SampledFrame frame;
  if (ar.what[0] == 'C') {
    const Callable* callable = CallableOf(L, -1);
    frame.name = callable ? callable->Name() : (ar.name ? ar.name : "?");
    frame.file = "[C]";
  } else if (ar.what[0] == 'm') {
    frame.name = "main chunk";
    frame.file = ar.short_src;
  } else {
    frame.name = ar.name ? ar.name : "function";
    frame.file = ar.short_src;
    frame.line = ar.linedefined;
  }
  lua_pop(L, 1);
  return frame;
}

}  // namespace

// Runs inside hooks and trampolines, where nothing may throw through Lua: a sample that fails is lost.
void TakeSample(lua_State* L) noexcept {
  // Taking and zeroing in one step means a tick added during the walk counts towards the next
  // sample.
  const long long ns = samplerProbe.pendingNs.exchange(0, std::memory_order_relaxed);
  if (ns <= 0 || !SamplerSink() || !lua_checkstack(L, 2)) return;
  try {
    std::vector<SampledFrame> stack;
    lua_Debug ar;
    for (int level = 0; lua_getstack(L, level, &ar) != 0; ++level) stack.push_back(FrameAt(L, ar));
    // Level 0 is the running function, so the walk yields innermost first.
    std::reverse(stack.begin(), stack.end());
    SamplerSink()(stack, std::chrono::nanoseconds(ns));
  } catch (...) {
  }
}

void AttachSampler(lua_State* L) {
  if (samplerProbe.sampling) lua_sethook(L, SamplerCountHook, LUA_MASKCOUNT, LuaSampler::kHookInstructions);
}

}  // namespace detail

LuaSampler::LuaSampler(std::chrono::microseconds interval, Sink sink) {
  detail::SamplerProbe& probe = detail::samplerProbe;
  if (probe.sampling) throw std::logic_error("LuaSampler: a sampler is already running");
  detail::SamplerSink() = std::move(sink);
  probe.pendingNs.store(0);
  probe.sampling = true;
  timer_ = std::jthread([interval](std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last + interval;
    while (!stop.stop_requested()) {
      std::this_thread::sleep_until(next);
      const auto now = Clock::now();
      // A late wake-up still counts the whole time that passed.
      if (detail::samplerProbe.depth.load(std::memory_order_relaxed) > 0) {
        detail::samplerProbe.pendingNs.fetch_add(std::chrono::nanoseconds(now - last).count(),
                                                 std::memory_order_relaxed);
      }
      last = now;
      // With a 1000 us interval, a tick due at 5000 that wakes at 7500 sets next to 7500, not
      // 6000, so missed ticks are not replayed.
      next = std::max(next + interval, now);
    }
  });
}

LuaSampler::~LuaSampler() {
  timer_.request_stop();
  // Joining first keeps a late tick from adding time after the reset below; it can wait for about
  // one interval.
  timer_.join();
  detail::samplerProbe.sampling = false;
  detail::samplerProbe.pendingNs.store(0);
  detail::SamplerSink() = nullptr;
}

void LuaSampler::Attach(lua_State* L) { detail::AttachSampler(L); }

}  // namespace gflua
