// The host's Lua collector against Lua's defaults, each side in one run of this program:
//  - a frame that makes 1,000 small tables and 1,000 strings, in the host's environment (its bindings
//    registered, its collector settings) against a plain lua_State of the same library with Lua's
//    default collector (goal: within 1.3x);
//  - `require` of a generated 20,000-row configuration table, the same two ways (goal: within 3x);
//  - the sample game's peak Lua heap, played for 1,500 stepped frames with its default input, under the
//    host's settings against the earlier ones (incremental, pause 100, step multiplier 10000), each in a
//    child process of this program (goal: within 1.5x).

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/run_command.h"
#include "app/run_options.h"
#include "app/wiring.h"
#include "common/ratio_reporter.h"
#include "gc/counting_lua_state.h"
#include "gflua/gflua.h"
#include "scenix/application.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "shell/global_config.h"

namespace {

namespace fs = std::filesystem;

constexpr int kConfigRows = 20000;
constexpr long kSampleFrames = 1500;

constexpr const char* kFrameScript = R"(
function AllocFrame()
  local t, s
  for i = 1, 1000 do t = { i } end
  for i = 1, 1000 do s = 'frame' .. i end
  return t, s
end
function LoadRows()
  package.loaded.Rows = nil
  return #require('Rows')
end
)";

std::string ConfigModule() {
  std::string text = "return {\n";
  for (int i = 1; i <= kConfigRows; ++i) {
    text += fmt::format("  {{ id = {0}, name = \"unit{0}\", hp = {1}, speed = {2}.5, tags = {{ {0}, {3} }} }},\n", i,
                        i * 3, i % 17, i + 1);
  }
  return text + "}\n";
}

// A game folder whose Bootstrap defines the frame and the loader, with the rows beside it.
struct Fixture {
  fs::path game = fs::temp_directory_path() / fmt::format("gfhost-bench-gc.{0}", ::getpid());
  fs::path scripts = game / "Assets/Game/Scripts/LuaScripts/Game";
  std::shared_ptr<GF::LuaModule> host;
  lua_State* reference = nullptr;

  Fixture() {
    fs::create_directories(scripts);
    std::ofstream(scripts / "Bootstrap.lua") << kFrameScript;
    std::ofstream(scripts / "Rows.lua") << ConfigModule();
    auto settings = scenix::Application::Settings();
    settings.platform = scenix::RuntimePlatform::LinuxEditor;
    settings.gameDir = game.string();
    scenix::Application::Configure(settings);
    GlobalConfig::IsUsedBundle = false;
    host = scenix::GameObject::Create("Main")->AddComponent<GF::LuaModule>();
    host->LaunchLua();

    reference = luaL_newstate();
    luaL_openlibs(reference);
    std::string setup = fmt::format("package.path = '{0}/?.lua'\n{1}", scripts.string(), kFrameScript);
    if (luaL_dostring(reference, setup.c_str()) != LUA_OK) std::fprintf(stderr, "%s\n", lua_tostring(reference, -1));
  }
  ~Fixture() {
    lua_close(reference);
    fs::remove_all(game);
  }
};

Fixture& Games() {
  static Fixture fixture;
  return fixture;
}

void CallGlobal(benchmark::State& state, lua_State* L, const char* name) {
  lua_getglobal(L, name);
  if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
}

void RunGlobal(benchmark::State& state, lua_State* L, const char* name) {
  for (auto _ : state) CallGlobal(state, L, name);
}

void FrameReference(benchmark::State& state) { RunGlobal(state, Games().reference, "AllocFrame"); }
void FrameHost(benchmark::State& state) { RunGlobal(state, Games().host->LuaEnv()->State(), "AllocFrame"); }
void RequireReference(benchmark::State& state) { RunGlobal(state, Games().reference, "LoadRows"); }
void RequireHost(benchmark::State& state) { RunGlobal(state, Games().host->LuaEnv()->State(), "LoadRows"); }

BENCHMARK(FrameReference)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(FrameHost)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(RequireReference)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RequireHost)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Child mode: plays the sample game under one collector and prints its peak Lua heap in bytes.
int PlaySample(const std::string& collector) {
  if (collector == "earlier") GF::LuaModule::collectorSettings = {.pause = 100, .stepMultiplier = 10000};
  scenix::Log::SetConsoleOutput(false);
  gfapp::RunOptions options;
  options.gameDir = GF_SAMPLE_GAME_DIR;
  options.dataDir = (fs::temp_directory_path() / fmt::format("gfhost-bench-gc-data.{0}", ::getpid())).string();
  options.frames = kSampleFrames;
  options.step = 0.02;
  options.unlimited = true;
  int code = gfapp::Run(options);
  fs::remove_all(options.dataDir);
  std::printf("%zu\n", gfbench::PeakLuaHeapBytes());
  return code;
}

// The peak a child process printed, or 0 when it failed.
double SamplePeak(const std::string& collector) {
  std::string command = fmt::format("'{0}' --play-sample {1}", fs::read_symlink("/proc/self/exe").string(), collector);
  FILE* child = ::popen(command.c_str(), "r");
  if (!child) return 0;
  char line[64] = {};
  bool read = std::fgets(line, sizeof line, child) != nullptr;
  int status = ::pclose(child);
  return read && status == 0 ? std::strtod(line, nullptr) : 0;
}

void PrintSamplePeaks() {
  double earlier = SamplePeak("earlier"), now = SamplePeak("host");
  if (earlier <= 0 || now <= 0) {
    std::printf("sample game peak heap: a run failed\n");
    return;
  }
  double ratio = now / earlier;
  std::printf("sample game peak Lua heap: %.0f KB, earlier collector %.0f KB, ratio %.3f  (goal <= 1.50: %s)\n",
              now / 1024, earlier / 1024, ratio, ratio <= 1.5 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  gfapp::RegisterComponentTypes();  // as gfhost does first: the Lua faces come from the registrations
  if (argc == 3 && std::strcmp(argv[1], "--play-sample") == 0) return PlaySample(argv[2]);
  scenix::Log::SetConsoleOutput(false);
  gfbench::RatioReporter reporter;
  gfbench::RunInterleaved(argc, argv, reporter);
  reporter.PrintRatio("FrameHost", "FrameReference", 1.3);
  reporter.PrintRatio("RequireHost", "RequireReference", 3.0);
  PrintSamplePeaks();
  return 0;
}
