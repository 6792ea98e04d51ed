// md5file against md5sum(1), and Zip / UnzipBytes against gzip(1) at the same level, on the same files in
// the same run. Prints the time ratios at the end (below 1: faster than the tool).
//
// The tools read their input from the page cache and write to /dev/null, the cheapest setting for them.

#include <benchmark/benchmark.h>

#include "common/ratio_reporter.h"
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fmt/format.h>

#include "files/file_utils.h"

using GF::Utils::Bytes;
using GF::Utils::FileUtils;
namespace fs = std::filesystem;

namespace {

constexpr size_t kMd5Size = size_t{256} << 20;
constexpr size_t kGzipSize = size_t{64} << 20;

// Game-data-like text: JSON records of names, numbers and words, compressible about as much as configs
// and scripts are.
Bytes RealisticData(size_t size) {
  static const char* const kWords[] = {"tower", "unit", "projectile", "hero", "bundle", "config", "level",
                                       "damage", "speed", "range", "armor", "攻击", "防御", "技能", "ui/icons",
                                       "battle", "map", "wave", "gold", "true", "false", "null"};
  std::mt19937 random(2024);
  std::string text;
  text.reserve(size + 256);
  while (text.size() < size) {
    text += fmt::format("{{\"id\":{0},\"name\":\"{1}_{2}\",\"value\":{3}.{4},\"tags\":[\"{5}\",\"{6}\"]}}\n",
                        random() % 100000, kWords[random() % std::size(kWords)], random() % 1000,
                        random() % 10000, random() % 100, kWords[random() % std::size(kWords)],
                        kWords[random() % std::size(kWords)]);
  }
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

struct Fixture {
  fs::path dir;
  std::string md5Input, gzipInput, gzipPacked;
  Bytes gzipBytes, packedBytes;

  Fixture() {
    dir = fs::temp_directory_path() / fmt::format("gf_file_hash_bench.{0}", ::getpid());
    fs::create_directories(dir);
    md5Input = (dir / "md5.bin").string();
    gzipInput = (dir / "gzip.json").string();
    gzipPacked = (dir / "gzip.json.gz").string();
    FileUtils::WriteFile(md5Input, RealisticData(kMd5Size), false);
    gzipBytes = RealisticData(kGzipSize);
    FileUtils::WriteFile(gzipInput, gzipBytes, false);
    packedBytes = FileUtils::Zip(gzipBytes);
    FileUtils::WriteFile(gzipPacked, packedBytes, false);
    FileUtils::md5file(md5Input);  // both sides start from a warm page cache
  }
  ~Fixture() { fs::remove_all(dir); }
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

template <class Work>
void TimeOurs(benchmark::State& state, size_t bytes, Work work) {
  for (auto _ : state) benchmark::DoNotOptimize(work());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void TimeTool(benchmark::State& state, size_t bytes, const std::string& command) {
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_md5file(benchmark::State& state) {
  TimeOurs(state, kMd5Size, [] { return FileUtils::md5file(Files().md5Input); });
}
void BM_md5sum(benchmark::State& state) {
  TimeTool(state, kMd5Size, "md5sum '" + Files().md5Input + "' > /dev/null");
}
void BM_Zip(benchmark::State& state) {
  TimeOurs(state, kGzipSize, [] { return FileUtils::Zip(Files().gzipBytes); });
}
void BM_gzip6(benchmark::State& state) {
  TimeTool(state, kGzipSize, "gzip -6 -c '" + Files().gzipInput + "' > /dev/null");
}
void BM_UnzipBytes(benchmark::State& state) {
  TimeOurs(state, kGzipSize, [] { return FileUtils::UnzipBytes(Files().packedBytes); });
}
void BM_gzip_d(benchmark::State& state) {
  TimeTool(state, kGzipSize, "gzip -d -c '" + Files().gzipPacked + "' > /dev/null");
}

// Wall time throughout: the tools' work is done in child processes.
#define GF_FILE_BENCH(fn) \
  BENCHMARK(fn)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
GF_FILE_BENCH(BM_md5file);
GF_FILE_BENCH(BM_md5sum);
GF_FILE_BENCH(BM_Zip);
GF_FILE_BENCH(BM_gzip6);
GF_FILE_BENCH(BM_UnzipBytes);
GF_FILE_BENCH(BM_gzip_d);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const Fixture& files = Files();  // built before any timing starts
  std::printf("gzip input: %zu MiB of JSON-like text, compressed to %.1f%% at level 6\n", kGzipSize >> 20,
              100.0 * static_cast<double>(files.packedBytes.size()) / static_cast<double>(kGzipSize));
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian wall-time ratios (this run):\n");
  reporter.PrintRatio("BM_md5file", "BM_md5sum", 1.0);
  reporter.PrintRatio("BM_Zip", "BM_gzip6", 1.0);
  reporter.PrintRatio("BM_UnzipBytes", "BM_gzip_d", 1.1);
  benchmark::Shutdown();
  return 0;
}
