// The cost of the binding layer's two hot paths, each against the plain Lua C API in the same run:
//  - a Lua loop calling a bound host function (two numbers in, one out) against a raw lua_CFunction
//    doing the same, called the same way (as a table field, and as a method of a userdata);
//  - the per-frame hook: calling the Lua global GlobalUpdate through a host callback against a bare
//    lua_pcall of the same function, once with an empty body (the fixed cost of a protected call with
//    a traceback handler) and once with a frame's worth of script work (32 timers ticked);
//  - a method called in a development run, whose instances raise on an unknown member (strict members)
//    and so look their methods up through the binding layer rather than directly;
//  - the same frame through the Lua host itself: LuaModule::Update calling the GlobalUpdate that its
//    Bootstrap defined (host_hook_bench.cpp), against a bare lua_pcall in that environment.
// Prints the time ratios at the end (goal: bound static calls within 1.0x, methods within 1.5x, the hook
// within 1.2x).

#include <benchmark/benchmark.h>

#include "common/ratio_reporter.h"
#include "lua_calls/frame_script.h"

#include <cstdio>
#include <string>
#include <vector>

#include "gflua/gflua.h"

namespace {

constexpr int kCallsPerLoop = 1000;

struct Calculator {
  double Add(double a, double b) const { return a + b + bias; }
  static double Sum(double a, double b) { return a + b; }
  double bias = 0;
};

int RawSum(lua_State* L) {
  lua_pushnumber(L, luaL_checknumber(L, 1) + luaL_checknumber(L, 2));
  return 1;
}

int RawAdd(lua_State* L) {
  auto* calculator = static_cast<Calculator*>(luaL_checkudata(L, 1, "RawCalculator"));
  lua_pushnumber(L, calculator->Add(luaL_checknumber(L, 2), luaL_checknumber(L, 3)));
  return 1;
}

// One environment with both sides of every comparison.
struct Bench {
  gflua::Env env;
  gflua::Env strictEnv;
  gflua::Ref staticLoop, rawStaticLoop, methodLoop, rawMethodLoop, strictMethodLoop;
  std::function<void()> emptyHook, frameHook;

  Bench() {
    lua_State* L = env.State();
    env.Class<Calculator>("Calculator").Constructor<>().Method("Add", &Calculator::Add).Static("Sum", &Calculator::Sum);

    lua_newtable(L);
    lua_pushcfunction(L, RawSum);
    lua_setfield(L, -2, "Sum");
    lua_setglobal(L, "RawCalculator");
    new (lua_newuserdatauv(L, sizeof(Calculator), 0)) Calculator();
    luaL_newmetatable(L, "RawCalculator");
    lua_newtable(L);
    lua_pushcfunction(L, RawAdd);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "rawCalculator");

    env.SetGlobal("n", kCallsPerLoop);
    env.DoString(R"(
      local n = n
      calculator = Calculator()
      function StaticLoop() local s = 0 for i = 1, n do s = Calculator.Sum(s, 1.0) end return s end
      function RawStaticLoop() local s = 0 for i = 1, n do s = RawCalculator.Sum(s, 1.0) end return s end
      function MethodLoop() local c, s = calculator, 0 for i = 1, n do s = c:Add(s, 1.0) end return s end
      function RawMethodLoop() local c, s = rawCalculator, 0 for i = 1, n do s = c:Add(s, 1.0) end return s end
      frames = 0
      function EmptyUpdate() frames = frames + 1 end
    )");
    env.DoString(kFrameScript);
    staticLoop = env.GetGlobalFunction("StaticLoop");
    rawStaticLoop = env.GetGlobalFunction("RawStaticLoop");
    methodLoop = env.GetGlobalFunction("MethodLoop");
    rawMethodLoop = env.GetGlobalFunction("RawMethodLoop");
    strictEnv.SetStrictMembers(true);
    strictEnv.Class<Calculator>("Calculator").Constructor<>().Method("Add", &Calculator::Add);
    strictEnv.SetGlobal("n", kCallsPerLoop);
    strictEnv.DoString(R"(
      local n = n
      calculator = Calculator()
      function MethodLoop() local c, s = calculator, 0 for i = 1, n do s = c:Add(s, 1.0) end return s end
    )");
    strictMethodLoop = strictEnv.GetGlobalFunction("MethodLoop");
    emptyHook = env.GetGlobal<std::function<void()>>("EmptyUpdate");
    frameHook = env.GetGlobal<std::function<void()>>("GlobalUpdate");
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

// Runs a Lua loop of kCallsPerLoop calls per iteration.
void TimeLoop(benchmark::State& state, const gflua::Ref& loop) {
  for (auto _ : state) benchmark::DoNotOptimize(loop.Call<double>());
  state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}

void BM_RawFunctionCall(benchmark::State& state) { TimeLoop(state, Shared().rawStaticLoop); }
void BM_BoundStaticCall(benchmark::State& state) { TimeLoop(state, Shared().staticLoop); }
void BM_RawMethodCall(benchmark::State& state) { TimeLoop(state, Shared().rawMethodLoop); }
void BM_BoundMethodCall(benchmark::State& state) { TimeLoop(state, Shared().methodLoop); }
void BM_StrictMethodCall(benchmark::State& state) { TimeLoop(state, Shared().strictMethodLoop); }

void TimeBarePcall(benchmark::State& state, const char* global) {
  lua_State* L = Shared().env.State();
  lua_getglobal(L, global);
  int function = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, function);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
  }
  luaL_unref(L, LUA_REGISTRYINDEX, function);
}

void TimeHook(benchmark::State& state, const std::function<void()>& hook) {
  for (auto _ : state) hook();
}

void BM_BarePcallEmpty(benchmark::State& state) { TimeBarePcall(state, "EmptyUpdate"); }
void BM_CallbackEmpty(benchmark::State& state) { TimeHook(state, Shared().emptyHook); }
void BM_BarePcallFrame(benchmark::State& state) { TimeBarePcall(state, "GlobalUpdate"); }
void BM_CallbackFrame(benchmark::State& state) { TimeHook(state, Shared().frameHook); }

#define GF_LUA_BENCH(fn) BENCHMARK(fn)->Repetitions(5)->ReportAggregatesOnly(true)
GF_LUA_BENCH(BM_RawFunctionCall);
GF_LUA_BENCH(BM_BoundStaticCall);
GF_LUA_BENCH(BM_RawMethodCall);
GF_LUA_BENCH(BM_BoundMethodCall);
GF_LUA_BENCH(BM_StrictMethodCall);
GF_LUA_BENCH(BM_BarePcallEmpty);
GF_LUA_BENCH(BM_CallbackEmpty);
GF_LUA_BENCH(BM_BarePcallFrame);
GF_LUA_BENCH(BM_CallbackFrame);


}  // namespace

int main(int argc, char** argv) {
  // Repetitions of all the benchmarks alternate, so that a busy machine weighs on both sides of a ratio alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Shared();
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Cpu);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_BoundStaticCall", "BM_RawFunctionCall", 1.0);
  reporter.PrintRatio("BM_BoundMethodCall", "BM_RawMethodCall", 1.5);
  // No goal: what strict members cost a method call, which is why players go without them.
  reporter.PrintRatio("BM_StrictMethodCall", "BM_BoundMethodCall");
  reporter.PrintRatio("BM_CallbackEmpty", "BM_BarePcallEmpty", 1.2);
  reporter.PrintRatio("BM_CallbackFrame", "BM_BarePcallFrame", 1.2);
  reporter.PrintRatio("BM_HostHookFrame", "BM_BarePcallHostFrame", 1.2);
  benchmark::Shutdown();
  return 0;
}
