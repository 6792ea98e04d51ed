// ObjectDicItem.Find over 10,000 registered objects against a plain loop over the same positions doing
// the same keyed range test. Goal: within 1.3x.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/ratio_reporter.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/transform.h"
#include "script_host/object_dic_item.h"

namespace {

constexpr int kObjects = 10000;
constexpr float kRange = 20.0f;

struct Field {
  std::shared_ptr<GF::ObjectDicItem> seeker;
  std::vector<std::shared_ptr<scenix::GameObject>> objects;
  std::vector<std::shared_ptr<scenix::Transform>> transforms;

  Field() {
    scenix::Log::SetConsoleOutput(false);
    scenix::Engine::ResetForTests();
    for (int i = 0; i < kObjects; ++i) {
      auto go = scenix::GameObject::Create("Unit");
      // A 100 x 100 grid of 2-unit cells: about 300 within range of the centre.
      go->transform().set_position({static_cast<float>(i % 100) * 2 - 100, static_cast<float>(i / 100) * 2 - 100, 0});
      go->SetActive(false);
      go->AddComponent<GF::ObjectDicItem>()->CanBeFound = true;
      go->SetActive(true);
      objects.push_back(go);
      transforms.push_back(go->transformPtr());
    }
    seeker = scenix::GameObject::Create("Seeker")->AddComponent<GF::ObjectDicItem>();
  }
};

Field& TheField() {
  static Field field;
  return field;
}

void Find(benchmark::State& state) {
  Field& field = TheField();
  for (auto _ : state) {
    auto found = field.seeker->Find(kRange, 0, nullptr, false, {0.5f, 0.5f, 0}, false, std::nullopt, std::nullopt);
    benchmark::DoNotOptimize(found.data());
  }
}

// The same pass without the registry: the transforms in a vector, the same integer keys.
void PlainLoop(benchmark::State& state) {
  Field& field = TheField();
  const int rangeKey = GF::ObjectDicItem::DistanceKey(kRange * kRange);
  for (auto _ : state) {
    std::vector<std::shared_ptr<scenix::Transform>> found;
    for (const auto& t : field.transforms) {
      const scenix::Vector3 p = t->position();
      const float dx = 0.5f - p.x, dy = 0.5f - p.y;
      if (GF::ObjectDicItem::DistanceKey(dx * dx + dy * dy) <= rangeKey) found.push_back(t);
    }
    benchmark::DoNotOptimize(found.data());
  }
}

BENCHMARK(Find)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  gfbench::RatioReporter reporter;
  gfbench::RunInterleaved(argc, argv, reporter);
  reporter.PrintRatio("Find", "PlainLoop", 1.3);
  return 0;
}
