// The asset cache: a hit of a loaded asset (a retain on the asset and its bundle) against a plain hash-map
// lookup of the same key; and how many frames the queue takes for 1,000 assets, one per routine step.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/assets_mgr.h"
#include "assets/bundle_asset.h"
#include "assets/bundle_config.h"
#include "assets/bundle_mgr.h"
#include "assets/resource_manager.h"
#include "common/ratio_reporter.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "scenix/application.h"
#include "scenix/bundle.h"
#include "scenix/bundle_manifest.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"

namespace {

namespace fs = std::filesystem;
using GF::Resource::AssetsMgr;
using GF::Resource::ResourceManager;

// Builds a small game folder on disk once, connects the asset layer to it, and measures that
// shared set-up in two ways: repeated loads of one path, set against a find in a plain map with as
// many keys, and a batch of asynchronous loads. The files and settings have to be in place before
// the manifest is preloaded. The engine's clock moves on only through Frame, and main prints the
// hit ratio from the medians the reporter kept.
constexpr int kAssets = 1000;
constexpr int kHits = 100000;

// Four digits cover 0 to 999, so 7 gives text/a0007. The same string names the object in the
// bundle and requests it later, so the two must keep matching.
std::string AssetPath(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "text/a%04d", i);
  return name;
}

// The stream is a temporary, closed at the end of its statement, so the bytes are written out
// before a later step opens the file.
void Put(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A game folder whose in-package copy holds one bundle of 1,000 text assets, with the asset layer
// connected as the run command connects it.
struct World {
  fs::path root = fs::temp_directory_path() / ("gfhost-asset-bench-" + std::to_string(::getpid()));
  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<AssetsMgr> mgr;

  World() {
    scenix::Log::SetConsoleOutput(false);
    fs::remove_all(root);
    Put(root / "Resources/Setting/EngineInitSetting.json", R"({"bundleEncrypt": false})");
    scenix::Application::Configure(
        scenix::Application::ForGame(root.string(), scenix::RuntimePlatform::LinuxPlayer, (root / "data").string()));
    clock = scenix::Engine::ResetForTests();
    EngineInit::UnloadForTests();
    ResPathMgr::ResetForTests();
    ResPathMgr::Instance();
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;

    const fs::path bundles = root / "Assets/StreamingAssets" / ResPathMgr::BundlePathRelative();
    scenix::BundleContents config;
    config.objects.push_back({"bundle", scenix::AssetType::TextAsset,
                              R"([{"DirPath": "Assets/BundleResources/Text", "Strategy": 1, "UsedMD5": false}])"});
    Put(bundles / GF::Utils::FileUtils::md5("configbundle@1"), scenix::WriteBundle(config));
    scenix::BundleContents texts;
    for (int i = 0; i < kAssets; ++i) {
      texts.objects.push_back({AssetPath(i), scenix::AssetType::TextAsset, std::string(256, 'x')});
    }
    // The file name stays plain, in line with UsedMD5 false in the config entry, while the config
    // bundle lies under the MD5 of its name.
    Put(bundles / "text@1", scenix::WriteBundle(texts));
    scenix::BundleContents platform;
    platform.objects.push_back(
        {"AssetBundleManifest", scenix::AssetType::Manifest, scenix::AssetBundleManifest({}).ToJson()});
    Put(bundles / ResPathMgr::GetPlatformName(), scenix::WriteBundle(platform));

    GF::Resource::Bundle::BundleConfig::Reset();
    GF::Resource::Bundle::BundleAssetCache::ConnectToBundleMgr();
    ResourceManager::ConnectBundleReads();
    ResourceManager::PreloadManifest();
    mgr = AssetsMgr::Inst();
    mgr->FlushAllAsyncRequests = false;  // measure the queue's own pace
  }
  ~World() { fs::remove_all(root); }

  // Each call adds 1/60 of a second to the manual clock, so 60 calls make one engine second
  // however fast the machine runs.
  void Frame() {
    clock->Advance(1.0 / 60);
    scenix::Engine::Get().Step();
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void CacheHit(benchmark::State& state) {
  World& world = TheWorld();
  const std::string path = AssetPath(0);
  // This first load comes before the timing, so the loop meets an asset that is already loaded. If
  // it fails, the loop runs no iterations.
  if (!world.mgr->LoadAsset(path, "")) state.SkipWithError("the asset did not load");
  for (auto _ : state) benchmark::DoNotOptimize(world.mgr->LoadAsset(path, ""));
}
BENCHMARK(CacheHit)->Iterations(kHits)->Repetitions(7)->ReportAggregatesOnly(true);

void PlainMapLookup(benchmark::State& state) {
  std::unordered_map<std::string, std::shared_ptr<scenix::Object>> map;
  // Null values are enough, since find compares keys and nothing here dereferences the result.
  for (int i = 0; i < kAssets; ++i) map[AssetPath(i)] = nullptr;
  const std::string path = AssetPath(0);
  for (auto _ : state) benchmark::DoNotOptimize(map.find(path));
}
BENCHMARK(PlainMapLookup)->Iterations(kHits)->Repetitions(7)->ReportAggregatesOnly(true);

// Requests all 1,000 assets at once and steps frames until every handle is done.
void QueueThousand(benchmark::State& state) {
  World& world = TheWorld();
  double frames = 0;
  for (auto _ : state) {
    std::vector<std::shared_ptr<AsyncResItem>> items;
    for (int i = 0; i < kAssets; ++i) items.push_back(world.mgr->LoadAssetAsync(AssetPath(i), nullptr));
    int stepped = 0;
    // The handle of the last request ends the loop; the limit of 100 * 1000 = 100,000 frames ends
    // it if that handle never finishes.
    while (!items.back()->IsDone && stepped < 100 * kAssets) {
      world.Frame();
      ++stepped;
    }
    frames = stepped;
    state.PauseTiming();
    // One release answers each request of the batch, outside the timing.
    for (int i = 0; i < kAssets; ++i) ResourceManager::Release(AssetPath(i));
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(QueueThousand)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TheWorld();
  gfbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Medians of 90 ns and 30 ns would print 3.000 and still meet the goal. Nothing is printed if a
  // filter left either benchmark out.
  reporter.PrintRatio("CacheHit", "PlainMapLookup", 3.0);
  benchmark::Shutdown();
  return 0;
}
