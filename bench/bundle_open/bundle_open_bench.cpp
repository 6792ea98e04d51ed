// Opening a 64 MiB bundle and loading all of its 1,000 text objects, against reading the same byte
// ranges of the same file with plain reads in the same run. The bundle side also checks every object's
// XXH3-64 checksum and builds a text asset per object; the ratio shows what that costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/ratio_reporter.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/log.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kObjects = 1000;
constexpr size_t kBundleBytes = size_t{64} << 20;
constexpr size_t kObjectBytes = kBundleBytes / kObjects;

struct Fixture {
  fs::path dir;
  std::string path;
  std::vector<std::string> names;
  std::vector<std::pair<uint64_t, size_t>> ranges;  // where each object's bytes lie in the file

  Fixture() {
    dir = fs::temp_directory_path() / fmt::format("gf_bundle_open_bench.{0}", ::getpid());
    fs::create_directories(dir);
    path = (dir / "texts.bundle").string();
    std::mt19937 random(7);
    scenix::BundleContents contents;
    for (size_t i = 0; i < kObjects; ++i) {
      std::string text(kObjectBytes, '\0');
      for (char& c : text) c = static_cast<char>('a' + random() % 26);
      names.push_back(fmt::format("data/texts/{0:04}", i));
      contents.objects.push_back({names.back(), scenix::AssetType::TextAsset, std::move(text)});
    }
    const std::string bytes = scenix::WriteBundle(contents);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const uint64_t payloads = bytes.size() - kObjects * kObjectBytes;
    for (size_t i = 0; i < kObjects; ++i) ranges.emplace_back(payloads + i * kObjectBytes, kObjectBytes);
  }
  ~Fixture() { fs::remove_all(dir); }
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

void BM_BundleLoadAll(benchmark::State& state) {
  const Fixture& files = Files();
  for (auto _ : state) {
    auto bundle = scenix::AssetBundle::LoadFromFile(files.path);
    size_t total = 0;
    for (const std::string& name : files.names) total += bundle->LoadAsset<scenix::TextAsset>(name)->bytes().size();
    if (total != kObjects * kObjectBytes) state.SkipWithError("an object did not load");
    bundle->Unload(true);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kObjects * kObjectBytes));
}

void BM_PlainReads(benchmark::State& state) {
  const Fixture& files = Files();
  for (auto _ : state) {
    const int fd = ::open(files.path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::string> texts;
    texts.reserve(kObjects);
    for (const auto& [offset, size] : files.ranges) {
      std::string text(size, '\0');
      if (::pread(fd, text.data(), size, static_cast<off_t>(offset)) != static_cast<ssize_t>(size))
        state.SkipWithError("short read");
      texts.push_back(std::move(text));
    }
    ::close(fd);
    benchmark::DoNotOptimize(texts);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kObjects * kObjectBytes));
}

#define GF_BUNDLE_BENCH(fn) \
  BENCHMARK(fn)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)
GF_BUNDLE_BENCH(BM_BundleLoadAll);
GF_BUNDLE_BENCH(BM_PlainReads);

}  // namespace

int main(int argc, char** argv) {
  scenix::Log::SetConsoleOutput(false);
  Files();  // built, and left in the page cache, before any timing starts
  std::printf("bundle: %zu text objects of %zu KiB, %zu MiB in all\n", kObjects, kObjectBytes >> 10,
              kBundleBytes >> 20);
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Real);
  // The repetitions of both sides alternate, so a busy machine weighs on both alike.
  gfbench::RunInterleaved(argc, argv, reporter);
  std::printf("\nmedian wall-time ratio (this run):\n");
  reporter.PrintRatio("BM_BundleLoadAll", "BM_PlainReads", 1.15);
  return 0;
}
