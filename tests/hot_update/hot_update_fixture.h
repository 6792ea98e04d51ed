#pragma once
// A fresh engine on a manual clock, a scratch game folder and writable copy, and a second manual clock
// for the whole-second real time the downloader's stall test reads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/scratch_dir.h"
#include "files/res_path_mgr.h"
#include "hot_update/download_task.h"
#include "platform/scenix/web_request_test_frames.h"
#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "shell/global_config.h"

class HotUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = scenix::Application::Settings();
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    std::filesystem::create_directories(dir.path() / "data");
    std::filesystem::create_directories(dir.path() / "game/Assets/StreamingAssets");
    Put("game/ProjectSettings/host.json", R"({"updateServerBaseAddress": "https://cdn.example/s01/hotfix/develop"})");
    Emulate(scenix::RuntimePlatform::LinuxPlayer);
    unixClock = std::make_shared<scenix::ManualClock>(1'700'000'000.0);
    HotUpdate::DownloadTask::SetClock(
        [unix = unixClock] { return static_cast<std::int64_t>(std::floor(unix->Now())); });
  }

  void TearDown() override {
    scenix::Engine::ResetForTests();
    HotUpdate::DownloadTask::SetClock({});
    GlobalConfig::IsGameUpdate = true;
    GlobalConfig::IsUsedBundle = true;
    ResPathMgr::ResetForTests();
    scenix::Application::Configure(saved_);
    scenix::Log::SetConsoleOutput(true);
  }

  void Emulate(scenix::RuntimePlatform platform) {
    scenix::Application::Configure(scenix::Application::ForGame(Path("game"), platform, Path("data")));
    ResPathMgr::ResetForTests();
    ResPathMgr::Instance();
  }

  // Paths below the scratch folder: "game/..." is the game (its in-package copy under
  // game/Assets/StreamingAssets), "data/..." the writable copy.
  std::string Path(const std::string& relative) const { return dir.Path(relative); }
  std::string Data(const std::string& relative) const { return dir.Path("data/" + relative); }
  void Put(const std::string& relative, const std::string& content) const { dir.Write(relative, content); }
  std::string Read(const std::string& relative) const { return dir.Read(relative); }
  bool Exists(const std::string& relative) const { return dir.Exists(relative); }

  // One frame after dt seconds of real (and so game) time.
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }
  // Frames until the predicate holds, waiting at most `seconds` of real time for the network.
  bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
    return StepFramesUntil(*clock, done, seconds);
  }

  gftest::ScratchDir dir;
  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<scenix::ManualClock> unixClock;

 private:
  scenix::ApplicationSettings saved_;
};
