// YAML.LoadFromString against libyaml's event parser over the same generated 5 MiB scene text, in the
// same run. The reader builds its whole tree; libyaml only produces events, which are discarded.

#include <benchmark/benchmark.h>
#include <yaml.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "common/ratio_reporter.h"
#include "util/yaml.h"

namespace {

constexpr std::size_t kSceneSize = std::size_t{5} << 20;

// A scene as the engine writes it: documents of game objects and transforms with nested keys, lists,
// inline maps and quoted names.
std::string GenerateScene(std::size_t size) {
  // The seed is fixed, so repeated runs of the same build parse the same text and their timings
  // can be compared.
  std::mt19937 random(17);
  std::string text = "%YAML 1.1\n";
  long fileId = 100000;
  // The size is checked only between whole groups of three documents, so the text ends a little
  // above the requested size and is never cut inside a document.
  while (text.size() < size) {
    // Each pass uses three consecutive ids: 100000 for the game object, 100001 for the transform
    // and 100002, taken in the argument list below, for the script component. The documents refer
    // to each other through them. In the format string a doubled brace gives one literal brace,
    // and the doubled quotes in the label are YAML's escape, so the parsers have unescaping to do.
    long go = fileId++, tr = fileId++;
    // Tag directives hold for one document in a strict reader, so each group of documents restates it.
    text += fmt::format(
        "%TAG !u! tag:unity3d.com,2011:\n"
        "--- !u!1 &{0}\n"
        "GameObject:\n"
        "  m_ObjectHideFlags: 0\n"
        "  m_PrefabInstance: {{fileID: 0}}\n"
        "  serializedVersion: 6\n"
        "  m_Component:\n"
        "  - component: {{fileID: {1}}}\n"
        "  - component: {{fileID: {2}}}\n"
        "  m_Layer: {3}\n"
        "  m_Name: 'Unit {4}'\n"
        "  m_TagString: Untagged\n"
        "  m_IsActive: 1\n"
        "...\n"
        "%TAG !u! tag:unity3d.com,2011:\n"
        "--- !u!4 &{1}\n"
        "Transform:\n"
        "  m_GameObject: {{fileID: {0}}}\n"
        "  m_LocalRotation: {{x: 0, y: 0.{5}, z: 0, w: 1}}\n"
        "  m_LocalPosition: {{x: {6}.5, y: 0, z: -{7}.25}}\n"
        "  m_LocalScale: {{x: 1, y: 1, z: 1}}\n"
        "  m_Children: []\n"
        "  m_Father: {{fileID: 0}}\n"
        "  m_RootOrder: {8}\n"
        "  m_LocalEulerAnglesHint: {{x: 0, y: {9}, z: 0}}\n"
        "...\n"
        "%TAG !u! tag:unity3d.com,2011:\n"
        "--- !u!114 &{2}\n"
        "MonoBehaviour:\n"
        "  m_GameObject: {{fileID: {0}}}\n"
        "  m_Enabled: 1\n"
        "  m_Script: {{fileID: 11500000, guid: 5f7201a12d95ffc409449d95f23cf332, type: 3}}\n"
        "  speed: {10}.0\n"
        "  label: 'tower {4} ''north'' gate'\n"
        "  waypoints:\n"
        "    points:\n"
        "    - {{x: 1, y: 2}}\n"
        "    - {{x: 3, y: 4}}\n"
        "...\n",
        go, tr, fileId++, random() % 32, go, random() % 1000, random() % 500, random() % 500, random() % 100,
        random() % 360, random() % 20);
  }
  return text;
}

const std::string& Scene() {
  // Generated once and shared by both benchmarks. main asks for it before they run, which keeps
  // the generation out of the timings.
  static const std::string scene = GenerateScene(kSceneSize);
  return scene;
}

void BM_LoadFromString(benchmark::State& state) {
  const std::string& scene = Scene();
  for (auto _ : state) benchmark::DoNotOptimize(YAML::LoadFromString(scene));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * scene.size()));
}

void BM_libyaml_events(benchmark::State& state) {
  const std::string& scene = Scene();
  for (auto _ : state) {
    // A new parser for each iteration, because one parser reads its input only once; its setup and
    // release are part of the measured time.
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(scene.data()), scene.size());
    long events = 0;
    bool done = false;
    while (!done) {
      yaml_event_t event;
      if (!yaml_parser_parse(&parser, &event)) throw std::runtime_error(parser.problem ? parser.problem : "libyaml");
      // The type has to be read before the event is deleted, since deleting clears it. The stream
      // end is the last event of a successful parse.
      done = event.type == YAML_STREAM_END_EVENT;
      yaml_event_delete(&event);
      ++events;
    }
    yaml_parser_delete(&parser);
    // Using the count keeps the compiler from treating the parse loop's result as unused.
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * scene.size()));
}

#define GF_YAML_BENCH(fn) \
  BENCHMARK(fn)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
GF_YAML_BENCH(BM_LoadFromString);
GF_YAML_BENCH(BM_libyaml_events);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::size_t documents = 0;
  // A tag directive precedes even the first document, so every document marker follows a newline
  // and is counted, three for each generated group.
  for (std::size_t at = Scene().find("\n--- "); at != std::string::npos; at = Scene().find("\n--- ", at + 1)) {
    ++documents;
  }
  std::printf("scene: %.1f MiB, %zu documents\n", static_cast<double>(Scene().size()) / (1 << 20), documents);
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian wall-time ratios (this run; goal: at least 2x faster than libyaml):\n");
  // The first time divided by the second: 0.5 is the printed goal, the reader taking half of
  // libyaml's time.
  reporter.PrintRatio("BM_LoadFromString", "BM_libyaml_events", 0.5);
  benchmark::Shutdown();
  return 0;
}
