// ObjectDicItem.Find over 10,000 registered objects against a plain loop over the same positions doing
// the same keyed range test. Goal: within 1.3x.
// GetComponent by type, per lookup, over every object of a scene of 1,000 and of 10,000 objects (each
// with a transform, a sprite renderer and the wanted component), against a plain vector of the same
// components indexed by object. Goals: the two scene sizes within 1.2x, the lookup within 1.5x of the
// vector.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/ratio_reporter.h"
#include "scenix/audio_source.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/renderer.h"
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

struct LookupScene {
  std::vector<std::shared_ptr<scenix::GameObject>> objects;
  std::vector<std::shared_ptr<scenix::AudioSource>> items;  // the plain baseline

  explicit LookupScene(int count) {
    for (int i = 0; i < count; ++i) {
      auto go = scenix::GameObject::Create("Unit");
      go->AddComponent<scenix::SpriteRenderer>();
      items.push_back(go->AddComponent<scenix::AudioSource>());
      objects.push_back(go);
    }
  }
};

LookupScene& SceneOf(int count) {
  TheField();  // it resets the engine: first
  static LookupScene small(1000);
  static LookupScene large(10000);
  return count == 1000 ? small : large;
}

void RunLookups(benchmark::State& state, int count) {
  const LookupScene& scene = SceneOf(count);
  size_t i = 0;
  for (auto _ : state) {
    auto found = scene.objects[i]->GetComponent<scenix::AudioSource>();
    benchmark::DoNotOptimize(found.get());
    if (++i == scene.objects.size()) i = 0;
  }
}

void GetComponent1k(benchmark::State& state) { RunLookups(state, 1000); }
void GetComponent10k(benchmark::State& state) { RunLookups(state, 10000); }

void VectorLookup10k(benchmark::State& state) {
  const LookupScene& scene = SceneOf(10000);
  size_t i = 0;
  for (auto _ : state) {
    auto found = scene.items[i];
    benchmark::DoNotOptimize(found.get());
    if (++i == scene.items.size()) i = 0;
  }
}

BENCHMARK(GetComponent1k)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(GetComponent10k)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(VectorLookup10k)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK(Find)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  gfbench::RatioReporter reporter;
  gfbench::RunInterleaved(argc, argv, reporter);
  reporter.PrintRatio("Find", "PlainLoop", 1.3);
  reporter.PrintRatio("GetComponent10k", "GetComponent1k", 1.2);
  reporter.PrintRatio("GetComponent10k", "VectorLookup10k", 1.5);
  return 0;
}
