/*
 * Plays a game from set-up through the frame loop to the exit code. Run first settles options and
 * identity, throwing or returning early on a bad set-up, then wires the services, clock, view and
 * first scene, and steps the engine until it quits, a limit is reached, a signal arrives or strict
 * mode stops it. Two flags join the parts: the signal handler sets interrupted to end the loop,
 * and failures set fatal, which becomes exit code 1. Recordings and the profile are written after
 * the loop, so an interrupted run keeps them too.
 */
#include "app/run_command.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/bundle_checks.h"
#include "app/device_settings.h"
#include "app/run_profile.h"
#include "app/run_view.h"
#include "app/script_watch.h"
#include "app/update_progress.h"
#include "app/wiring.h"
#include "gflua/callback_recorder.h"
#include "hot_update/update_settings.h"
#include "paneui/load_errors.h"
#include "physics/physics_service.h"
#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/input_recorder.h"
#include "scenix/input_timeline.h"
#include "scenix/log.h"
#include "scenix/player_prefs.h"
#include "scenix/random.h"
#include "scenix/scene_manager.h"
#include "scenix/system_info.h"
#include "scenix/time.h"
#include "script_host/script_errors.h"
#include "shell/main.h"

namespace gfapp {
namespace {

// Written by the signal handler, hence atomic. The loop tests it between frames, so the frame in
// progress is finished and the usual shutdown follows.
std::atomic<bool> interrupted{false};
// Nothing clears this once set, so a later success cannot hide an earlier failure from the exit
// code.
bool fatal = false;

void OnInterrupt(int) { interrupted = true; }

// Tested before each step, so a limit of 0 frames runs none. When both limits are given, the first
// one reached ends the run; seconds are game time, which under --step differs from the wall clock.
bool LimitReached(const RunOptions& options) {
  if (options.frames && scenix::Time::frameCount() >= *options.frames) return true;
  if (options.seconds && scenix::Time::time() >= *options.seconds) return true;
  return false;
}

void ConfigureApplication(const RunOptions& options, const RunIdentity& identity) {
  std::string dataDir = options.dataDir.empty() ? DefaultDataDir(options.gameDir) : options.dataDir;
  std::filesystem::create_directories(dataDir);
  auto settings = scenix::Application::ForGame(options.gameDir, identity.platform, dataDir);
  settings.buildTarget = identity.buildTarget;
  settings.batchMode = !options.window && !options.watch;
  ConfigurePackage(options, settings);
  scenix::Application::Configure(settings);
  scenix::SystemInfo::Configure(DeviceProfileForRun(options, identity.platform));
}

// The first scene holds the main object; its editor fields are set before it wakes.
constexpr const char* kFirstScene = "Launch";

void CreateFirstScene(const RunIdentity& identity, bool gameUpdate) {
  auto scene = scenix::SceneManager::CreateScene(kFirstScene);
  scenix::SceneManager::SetActiveScene(scene);
  auto mainObject = scenix::GameObject::Create("Main");
  mainObject->SetActive(false);
  auto main = mainObject->AddComponent<GF::Main>();
  main->IsUsedBundle = identity.useBundles;
  main->IsGameUpdate = gameUpdate;
  mainObject->SetActive(true);
}

// --step: a manual clock moved exactly SECONDS per frame (the wall-clock stamps move with it);
// otherwise the system clock.
std::shared_ptr<scenix::ManualClock> InstallClock(const RunOptions& options) {
  scenix::Engine& engine = scenix::Engine::Get();
  if (!options.step) {
    engine.SetClock(std::make_shared<scenix::SystemClock>());
    // Null tells the loop that there is no clock for it to move.
    return nullptr;
  }
  // Starting on a whole second keeps the time stamps of a stepped run in step with its frames.
  auto wallStart = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  auto clock = std::make_shared<scenix::ManualClock>(0.0, wallStart);
  engine.SetClock(clock);
  return clock;
}

void PaceFrame(const RunOptions& options, std::chrono::steady_clock::time_point& next) {
  // An open window is paced by its vsync.
  if (options.unlimited || options.window) return;
  // next is a running deadline rather than a delay after each frame, so time spent in the frame
  // shortens the sleep. At 60 fps it advances 1000000000 / 60 = 16666666 ns. fps is the divisor
  // and must not be 0.
  next += std::chrono::nanoseconds(1'000'000'000LL / options.fps);
  auto now = std::chrono::steady_clock::now();
  if (next > now) {
    std::this_thread::sleep_until(next);
  } else {
    next = now;  // a slow frame does not make the following ones rush
  }
}

// Every timeline is read before the run starts, so a malformed one ends it as a usage error.
std::shared_ptr<scenix::InputTimeline> LoadInputTimelines(const RunOptions& options) {
  // Stays null when no files are named, which Run takes as no scripted input.
  std::shared_ptr<scenix::InputTimeline> merged;
  for (const std::string& file : InputTimelineFiles(options)) {
    auto timeline = scenix::InputTimeline::Load(file);
    if (merged) {
      merged->Merge(std::move(timeline));
    } else {
      merged = std::make_shared<scenix::InputTimeline>(std::move(timeline));
    }
  }
  return merged;
}

scenix::LogLevel ConsoleLevel(const std::string& name) {
  // A name not matched here falls through to Info; none is refused.
  if (name == "warning") return scenix::LogLevel::Warning;
  if (name == "error") return scenix::LogLevel::Error;
  return scenix::LogLevel::Info;
}

// Installed before the first script runs, so that every callback handed to the host is seen.
class CallbackRecording {
 public:
  // The host is given the address of a member, so the object must stay where it is, which is why
  // copying is deleted. The destructor takes the address back before recorder_ is destroyed.
  explicit CallbackRecording(std::string path) : path_(std::move(path)) { gflua::RecordCallbacks(&recorder_); }
  ~CallbackRecording() { gflua::RecordCallbacks(nullptr); }
  CallbackRecording(const CallbackRecording&) = delete;
  CallbackRecording& operator=(const CallbackRecording&) = delete;
  void Save() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << recorder_.Text();
    if (!out) {
      scenix::Log::Error("gfhost: cannot write the callback shapes to {0}", path_);
      fatal = true;
    }
  }

 private:
  std::string path_;
  gflua::CallbackRecorder recorder_;
};

void SaveRecording(const scenix::InputRecorder& recording, const std::string& path) {
  // A failed save is logged and marks the run instead of escaping, so the callback shapes and the
  // profile that follow in Run are still written.
  try {
    recording.Save(path);
    scenix::Log::Info("gfhost: {0} input event(s) recorded to {1}", recording.size(), path);
  } catch (const std::runtime_error& e) {
    scenix::Log::Error("gfhost: {0}", e.what());
    fatal = true;
  }
}

}  // namespace

void ReportFatal() {
  fatal = true;
  scenix::Engine::Get().Quit();
}

int Run(const RunOptions& options) {
  scenix::Log::SetConsoleLevel(ConsoleLevel(options.logLevel));
  RunIdentity identity = ResolveIdentity(options);
  // Contradictory options are refused before ConfigureApplication creates the data folder, so such
  // a command line leaves no folder behind.
  if (options.profileGraph && !options.window && options.snapshotDir.empty()) {
    throw std::invalid_argument("--profile-graph draws in the overlay: it needs --window or --snapshot");
  }
  if (options.watch && identity.useBundles) {
    throw std::invalid_argument("--watch reloads project files: it needs a development identity, not --bundles");
  }
  // Neither bundle check runs when an apk path is given.
  if (identity.useBundles && options.apkPath.empty()) {
    RequirePackedBundles(options);
    WarnOfScriptsNewerThanTheBundles(options);
  }
  auto input = LoadInputTimelines(options);
  const UIScreen uiScreen = UIScreenSettings(options);
  ConfigureApplication(options, identity);
  HotUpdate::UpdateSettings::SetRunOverride(options.updateServer);
  if (const std::string problem = HotUpdate::UpdateSettings::PublicKeyProblem(); !problem.empty()) {
    std::fprintf(stderr, "gfhost run: %s\n", problem.c_str());
    return 1;
  }
  scenix::Log::Info("gfhost: {0} as {1}, {2}", options.gameDir, scenix::PlatformName(identity.platform),
                    identity.useBundles ? "bundles" : "project files");

  WireStartup();
  // Clears the count that strict mode tests and the closing log line prints, so both speak of this
  // run.
  paneui::LoadErrors::Reset();
  paneui::UIRoot::inst()->SetDesignResolution(uiScreen.width, uiScreen.height, uiScreen.mode);
  ConfigureServices(options);
  ShowUpdateProgressOnTerminal();
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  // Locals are destroyed in reverse order, so this recorder stays installed until the profiler,
  // the view and the physics service below are gone.
  std::unique_ptr<CallbackRecording> callbacks =
      options.recordCallbacks.empty() ? nullptr : std::make_unique<CallbackRecording>(options.recordCallbacks);
  scenix::Engine& engine = scenix::Engine::Get();
  std::shared_ptr<scenix::ManualClock> steppedClock = InstallClock(options);
  // Seeded before the first scene exists, so random numbers drawn while it wakes already follow
  // the seed.
  if (auto seed = RunSeed(options)) scenix::Random::InitState(*seed);
  // The worlds live for the run and go before the process tears its libraries down.
  scenix::PhysicsService physics;
  std::unique_ptr<render::RenderService> view = OpenView(options);
  // The watch learns the host's own objects at the first launch, which the first scene's Main starts.
  std::shared_ptr<ScriptWatch> watch = options.watch ? StartScriptWatch(options.gameDir, kFirstScene) : nullptr;
  CreateFirstScene(identity, options.gameUpdate);
  if (input) scenix::PlayInputTimeline(input);
  // After the window opened, so that the recording names its size.
  std::unique_ptr<scenix::InputRecorder> recording =
      options.recordInput.empty() ? nullptr : std::make_unique<scenix::InputRecorder>();
  std::unique_ptr<RunProfiler> profiler = RunProfiler::Start(options);

  auto next = std::chrono::steady_clock::now();
  // Raised before it is used: with a step of 0.25 the first frame runs at 0.25 s and the fourth at
  // 1.0 s. Without --step it stays 0.
  long frame = 0;
  while (!engine.QuitRequested() && !interrupted && !LimitReached(options)) {
    // Set from the frame count rather than advanced, so that no rounding accumulates.
    if (steppedClock) steppedClock->Set(static_cast<double>(++frame) * *options.step);
    // The frame about to run, not the count so far, because --profile-frames counts from 1.
    if (profiler) profiler->BeginFrame(scenix::Time::frameCount() + 1L);
    engine.Step();
    if (profiler) profiler->EndFrame();
    // Tested after EndFrame, so the failing frame is closed in the profile. The break skips only
    // the pacing; everything after the loop still happens.
    if (options.strict && GF::ScriptErrors::Count() + paneui::LoadErrors::Count() > 0) {
      scenix::Log::Error("gfhost: --strict: {0} ends the run",
                         GF::ScriptErrors::Count() > 0 ? "a Lua error" : "a UI package error");
      fatal = true;
      break;
    }
    PaceFrame(options, next);
  }
  // The game hears of the quit before preferences are saved, so values it changes in response
  // reach the file.
  engine.SendApplicationQuit();
  scenix::PlayerPrefs::Save();
  GF::ScriptErrors::FlushRepeats();
  scenix::Log::Info(
      "gfhost: stopped after {0} frames, {1:.2f} s of game time, {2} Lua error(s) ({3} repeated), {4} UI package "
      "error(s)",
      scenix::Time::frameCount(), scenix::Time::time(), GF::ScriptErrors::Count(), GF::ScriptErrors::RepeatCount(),
      paneui::LoadErrors::Count());
  if (recording) SaveRecording(*recording, options.recordInput);
  // Comes after the quit notice, so callbacks recorded during it are included.
  if (callbacks) callbacks->Save();
  // Finish also prints the summary, so it is called even when the run has already failed.
  if (profiler && !profiler->Finish()) fatal = true;
  return fatal ? 1 : 0;
}

}  // namespace gfapp
