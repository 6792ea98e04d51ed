// The cost of one engine frame with 1,000 live behaviours that each do a trivial Update, against a plain
// loop making the same 1,000 virtual calls on the same objects. Prints the ratio (goal: within 1.2x), then
// the frame of a trivial game against LÖVE's (trivial_game.cpp; goal: within 0.5x).

#include <benchmark/benchmark.h>

#include "common/ratio_reporter.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "trivial_game.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"

namespace {

constexpr int kBehaviours = 1000;

class Ticker : public scenix::MonoBehaviour {
 public:
  void Update() override { ++ticks; }
  long ticks = 0;
};

struct Scene {
  std::shared_ptr<scenix::ManualClock> clock = scenix::Engine::ResetForTests();
  std::vector<std::shared_ptr<Ticker>> tickers;

  Scene() {
    for (int i = 0; i < kBehaviours; ++i) {
      tickers.push_back(scenix::GameObject::Create("Ticker")->AddComponent<Ticker>());
    }
    Frame();  // every ticker starts
  }
  ~Scene() { scenix::Engine::ResetForTests(); }

  void Frame() {
    clock->Advance(1.0 / 60.0);
    scenix::Engine::Get().Step();
  }
};

void PlainLoop(benchmark::State& state) {
  Scene scene;
  std::vector<scenix::MonoBehaviour*> behaviours;
  for (const auto& t : scene.tickers) behaviours.push_back(t.get());
  for (auto _ : state) {
    for (scenix::MonoBehaviour* b : behaviours) b->Update();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(scene.tickers.front()->ticks);
}
BENCHMARK(PlainLoop)->Repetitions(9)->ReportAggregatesOnly(true);

void EngineStep(benchmark::State& state) {
  Scene scene;
  const long before = AllocationCount();
  for (auto _ : state) {
    scene.Frame();
    benchmark::ClobberMemory();
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  if (scene.tickers.back()->ticks < static_cast<long>(state.iterations())) state.SkipWithError("ticks were lost");
}
BENCHMARK(EngineStep)->Repetitions(9)->ReportAggregatesOnly(true);


}  // namespace

int main(int argc, char** argv) {
  scenix::Log::SetConsoleOutput(false);
  // Repetitions of the two benchmarks alternate, so that a busy machine weighs on both alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  gfbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  double ratio = reporter.Ratio("EngineStep", "PlainLoop");
  if (ratio < 0) return 1;
  std::printf("Engine::Step with %d behaviours / plain loop of %d virtual calls: %.2fx (goal: 1.20x or less: %s)\n",
              kBehaviours, kBehaviours, ratio, ratio <= 1.2 ? "met" : "MISSED");
  PrintTrivialGameFrames();
  return 0;
}
