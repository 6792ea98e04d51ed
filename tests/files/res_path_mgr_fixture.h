#pragma once
// Runs ResPathMgr under an emulated platform identity over a scratch game folder and data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "android/package_archive.h"
#include "files/res_path_mgr.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "common/scratch_dir.h"

class ResPathMgrTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = scenix::Application::Settings();
    savedPlaying_ = scenix::Application::isPlaying();
    scenix::Log::SetConsoleOutput(false);
    std::filesystem::create_directories(dir.path() / "game/Assets/StreamingAssets");
    std::filesystem::create_directories(dir.path() / "data");
  }
  void TearDown() override {
    ResPathMgr::ResetForTests();
    scenix::Application::Configure(saved_);
    scenix::Application::SetPlaying(savedPlaying_);
    scenix::Log::SetEnabled(true);
    scenix::Log::SetConsoleOutput(true);
    android::ClosePackageCache();
  }

  std::string Game() const { return (dir.path() / "game").string(); }
  std::string Data() const { return (dir.path() / "data").string(); }
  std::string Streaming() const { return Game() + "/Assets/StreamingAssets"; }

  // A file in the in-package copy, or in the writable copy.
  void WriteProduct(const std::string& relative, const std::string& content) const {
    dir.Write("game/Assets/StreamingAssets/" + relative, content);
  }
  void WriteDocument(const std::string& relative, const std::string& content) const {
    dir.Write("data/" + relative, content);
  }

  // Installs the identity the way the run command does, then creates the instance afresh.
  void Emulate(scenix::RuntimePlatform platform) {
    Configure(scenix::Application::ForGame(Game(), platform, Data()));
  }
  void Configure(const scenix::ApplicationSettings& settings) {
    scenix::Application::Configure(settings);
    ResPathMgr::ResetForTests();
    ResPathMgr::Instance();
  }

  gftest::ScratchDir dir;

 private:
  scenix::ApplicationSettings saved_;
  bool savedPlaying_ = true;
};
