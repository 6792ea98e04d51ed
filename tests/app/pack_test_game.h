/*
 * Gives each test a private copy of the fixture game in a temporary folder, packs it by calling
 * the packer in this process, and can then open the result as a player would. Settings, bundle
 * managers and the engine are process-wide, so the steps have an order: pack, then OpenAsPlayer to
 * swap the configuration, then BundleMgr::Init in the test itself. TearDown resets that shared
 * state before it deletes the folder.
 */
#pragma once
// A copy of the fixture game in a scratch folder, packed in this process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/pack_options.h"
#include "assets/bundle_config.h"
#include "assets/bundle_mgr.h"
#include "files/res_path_mgr.h"
#include "scenix/application.h"
#include "scenix/bundle.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"

namespace pack_test {

namespace fs = std::filesystem;

class PackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    // The process id keeps test programs that run at the same time apart, and the test name
    // separates tests within one process. An id can come round again, so the folder is cleared
    // before use.
    scratch = fs::temp_directory_path() / ("gfhost-pack-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    game = NewGame("game");
  }

  void TearDown() override {
    GF::Resource::Bundle::BundleMgr::Reset();
    scenix::AssetBundle::UnloadAllAssetBundles(true);
    GF::Resource::Bundle::BundleConfig::Reset();
    EngineInit::UnloadForTests();
    ResPathMgr::ResetForTests();
    GlobalConfig::IsUsedBundle = true;
    scenix::Application::SetPlaying(true);
    // The error_code overload reports a failed delete through its argument, so cleanup does not
    // throw out of TearDown.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }

  fs::path NewGame(const std::string& name) const {
    const fs::path copy = scratch / name;
    fs::create_directories(copy);
    fs::copy(fs::path(GF_FIXTURES_DIR) / "bundles/game", copy, fs::copy_options::recursive);
    return copy;
  }

  static int PackGame(const fs::path& dir, const std::string& platform = "linux", bool bytecode = false) {
    EngineInit::UnloadForTests();
    gfapp::PackOptions options;
    options.gameDir = dir.string();
    options.platform = platform;
    options.bytecode = bytecode;
    return gfapp::Pack(options);
  }

  void Put(const std::string& relative, const std::string& bytes) const {
    const fs::path file = game / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file when
    // Put returns and a pack can follow at once.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Every file below a folder with its bytes, by relative path.
  static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).generic_string()] = Read(entry.path());
    }
    return files;
  }

  fs::path Bundles(const std::string& platform = "Windows") const {
    return game / "Assets/StreamingAssets/Bundles" / platform;
  }

  // Runs the game's in-package copy as a player of that platform would.
  void OpenAsPlayer(scenix::RuntimePlatform platform = scenix::RuntimePlatform::LinuxPlayer) {
    scenix::Application::Configure(scenix::Application::ForGame(game.string(), platform, (scratch / "data").string()));
    scenix::Application::SetPlaying(true);
    // Dropped and built again only after Configure, so that no path manager from before the switch
    // stays in use.
    ResPathMgr::ResetForTests();
    ResPathMgr::Instance();
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
    EngineInit::UnloadForTests();
    GF::Resource::Bundle::BundleConfig::Reset();
    scenix::Engine::ResetForTests();
  }

  fs::path scratch;
  fs::path game;
};

}  // namespace pack_test
