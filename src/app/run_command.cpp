#include "app/run_command.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/update_progress.h"
#include "app/wiring.h"
#include "hot_update/update_settings.h"
#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/player_prefs.h"
#include "scenix/scene_manager.h"
#include "scenix/time.h"
#include "shell/main.h"

namespace gfapp {
namespace {

std::atomic<bool> interrupted{false};
bool fatal = false;

void OnInterrupt(int) { interrupted = true; }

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
  ConfigurePackage(options, settings);
  scenix::Application::Configure(settings);
}

// The first scene holds the main object; its editor fields are set before it wakes.
void CreateFirstScene(const RunIdentity& identity) {
  auto scene = scenix::SceneManager::CreateScene("Launch");
  scenix::SceneManager::SetActiveScene(scene);
  auto mainObject = scenix::GameObject::Create("Main");
  mainObject->SetActive(false);
  auto main = mainObject->AddComponent<GF::Main>();
  main->IsUsedBundle = identity.useBundles;
  main->IsGameUpdate = true;
  mainObject->SetActive(true);
}

void PaceFrame(const RunOptions& options, std::chrono::steady_clock::time_point& next) {
  if (options.unlimited) return;
  next += std::chrono::nanoseconds(1'000'000'000LL / options.fps);
  auto now = std::chrono::steady_clock::now();
  if (next > now) {
    std::this_thread::sleep_until(next);
  } else {
    next = now;  // a slow frame does not make the following ones rush
  }
}

}  // namespace

void ReportFatal() {
  fatal = true;
  scenix::Engine::Get().Quit();
}

int Run(const RunOptions& options) {
  RunIdentity identity = ResolveIdentity(options);
  ConfigureApplication(options, identity);
  HotUpdate::UpdateSettings::SetRunOverride(options.updateServer);
  scenix::Log::Info("gfhost: {0} as {1}, {2}", options.gameDir, scenix::PlatformName(identity.platform),
                    identity.useBundles ? "bundles" : "project files");

  WireStartup();
  ShowUpdateProgressOnTerminal();
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  scenix::Engine& engine = scenix::Engine::Get();
  engine.SetClock(std::make_shared<scenix::SystemClock>());
  CreateFirstScene(identity);

  auto next = std::chrono::steady_clock::now();
  while (!engine.QuitRequested() && !interrupted && !LimitReached(options)) {
    engine.Step();
    PaceFrame(options, next);
  }
  engine.SendApplicationQuit();
  scenix::PlayerPrefs::Save();
  scenix::Log::Info("gfhost: stopped after {0} frames, {1:.2f} s of game time", scenix::Time::frameCount(),
                    scenix::Time::time());
  return fatal ? 1 : 0;
}

}  // namespace gfapp
