/*
 * Gives each test its own game folder on disk and points the process-wide engine, path and bundle
 * state at it. A derived fixture calls SetUp first, then changes the identity or flags, writes
 * files with the Put helpers and finally opens them through BundleMgr. The helpers read `platform`
 * and `encrypt` when they are called, so both must be set before a bundle is written. Because the
 * state is static, TearDown resets it so that one test cannot affect the next.
 */
#pragma once
// A throwaway game folder with bundles in its in-package copy (and optionally its writable copy), an
// engine on a manual clock, and the bundle classes reset around each test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundle_config.h"
#include "assets/bundle_mgr.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "scenix/application.h"
#include "scenix/bundle.h"
#include "scenix/bundle_manifest.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"

namespace bundle_test {

namespace fs = std::filesystem;
using GF::Resource::Bundle::BundleConfig;
using GF::Resource::Bundle::BundleMgr;

// Runs the bundle manager's routines.
class Host : public scenix::MonoBehaviour {};

class BundleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() / ("gfhost-bundles-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same name may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    Identity(scenix::RuntimePlatform::LinuxPlayer);
    SetBundleEncrypt(false);
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
    // The fresh engine comes with a new manual clock. Frames uses this pointer, so a later reset
    // has to replace it too.
    clock = scenix::Engine::ResetForTests();
    ResetBundles();
  }

  void TearDown() override {
    // Bundles are closed first, while the engine and the files they came from still exist.
    ResetBundles();
    scenix::Engine::ResetForTests();
    EngineInit::UnloadForTests();
    ResPathMgr::ResetForTests();
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    fs::remove_all(root, ignored);
  }

  static void ResetBundles() {
    BundleMgr::Reset();
    BundleMgr::RemoveCachedAsset = nullptr;
    // Sweeps up bundles that are loaded in the engine but not tracked by the manager. True
    // destroys their loaded assets as well.
    scenix::AssetBundle::UnloadAllAssetBundles(true);
    BundleConfig::Reset();
  }

  void Identity(scenix::RuntimePlatform platform) {
    scenix::Application::Configure(scenix::Application::ForGame(root.string(), platform, (root / "data").string()));
    // The path manager is dropped and created again, so that it is built under the new settings.
    ResPathMgr::ResetForTests();
    ResPathMgr::Instance();
  }

  void SetBundleEncrypt(bool on) {
    Put("Resources/Setting/EngineInitSetting.json",
        std::string("{\"bundleEncrypt\": ") + (on ? "true" : "false") + "}");
    // Unloading makes the next read take the file just written. Bundles already on disk keep their
    // old form, and a test can use that to create a mismatch.
    EngineInit::UnloadForTests();
    encrypt = on;
  }

  void Put(const std::string& relative, const std::string& bytes) const {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // The trailing slash is needed, because callers append the bundle name directly to the folder.
  std::string InPackageFolder() const { return (root / "Assets/StreamingAssets/Bundles" / platform).string() + "/"; }
  std::string WritableFolder() const { return (root / "data/Bundles" / platform).string() + "/"; }

  // A bundle of text assets, each holding its own name followed by `tag`, written as a protected file
  // while protection is on.
  void PutBundle(const std::string& name, const std::vector<std::string>& texts, const std::string& tag = "",
                 bool writable = false) {
    scenix::BundleContents contents;
    for (const std::string& text : texts) contents.objects.push_back({text, scenix::AssetType::TextAsset, text + tag});
    PutContents(name, contents, writable);
  }

  void PutContents(const std::string& name, const scenix::BundleContents& contents, bool writable = false) {
    const std::string folder = writable ? WritableFolder() : InPackageFolder();
    const std::string bytes = scenix::WriteBundle(contents);
    if (!encrypt) {
      // Put adds the root itself, so the absolute target is turned back into a path relative to
      // it.
      Put(fs::relative(folder + name, root).string(), bytes);
      return;
    }
    const std::string plain = (root / "plain").string() + "/";
    // The protected form is made from a plain file, which is first written to a side folder that
    // the bundle lookups do not use.
    Put("plain/" + name, bytes);
    GF::Utils::FileUtils::CopyAndEncryptBundle(plain, folder, name);
  }

  // The platform bundle with a manifest of these direct dependencies.
  void PutManifest(std::map<std::string, std::vector<std::string>> dependencies) {
    const scenix::AssetBundleManifest manifest(std::move(dependencies));
    scenix::BundleContents contents;
    contents.objects.push_back({"AssetBundleManifest", scenix::AssetType::Manifest, manifest.ToJson()});
    // The platform bundle has the same name as its folder, for example Bundles/Windows/Windows.
    PutContents(platform, contents);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the step, so each step sees 0.02 s gone by: 10 frames make 0.2 s.
      clock->Advance(0.02);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<Host> NewHost() { return scenix::GameObject::Create("Host")->AddComponent<Host>(); }

  // Zero means either no record or a record that has counted down to 0; look in BundleRefInfos to
  // tell the two apart.
  static unsigned RefCount(const std::string& name) {
    auto it = BundleMgr::BundleRefInfos().find(name);
    return it == BundleMgr::BundleRefInfos().end() ? 0u : it->second.RefCount;
  }
  static bool IsOpen(const std::string& name) {
    BundleMgr::Bundle bundle;
    // A table entry alone is not enough, since the bundle it points to may already have been
    // destroyed.
    return BundleMgr::TryGet(name, bundle) && scenix::IsAlive(bundle);
  }

  fs::path root;
  std::string platform = "Windows";  // the bundle folder of the emulated platform
  bool encrypt = false;
  std::shared_ptr<scenix::ManualClock> clock;
  scenix::LogCapture log;
};

}  // namespace bundle_test
