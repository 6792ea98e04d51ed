/*
 * Supplies the setup the toolkit tests share: two package descriptions, helpers that pack them
 * into bundles in memory, a fixture that clears the toolkit's global state, and a peer that
 * records calls. AddBundledPackages takes the JSON text through CompactJson and Bundle to
 * UIPackage::AddPackage, so tests load packages from real bundle bytes without touching files. The
 * fixture clears state both before and after a test, which keeps one test's packages, creators and
 * sound player out of the next.
 */
#pragma once
// Packages for the toolkit's tests: a common package with a button and a click sound, and a login
// package that depends on it, as bundles in memory or as project files served by a loader.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/png_header.h"
#include "paneui/fonts.h"
#include "paneui/object_factory.h"
#include "paneui/package.h"
#include "paneui/root.h"
#include "paneui/sounds.h"
#include "scenix/asset_types_decode.h"
#include "scenix/bundle.h"
#include "scenix/bundle_format.h"
#include "scenix/engine.h"
#include "scenix/log.h"

namespace paneui_test {

using gftest::PngHeader;

// Tests depend on these numbers: the button's 120 x 40 sets the row height of lists and the sizes
// of built buttons, and the ids c0, b1 and s1 appear in addresses.
inline const char* const kCommonPackage = R"({
  "id": "c0", "name": "Common", "dependencies": [],
  "items": [
    { "id": "b1", "name": "Button", "kind": "button", "width": 120, "height": 40,
      "children": [ { "name": "_icon", "kind": "image", "image": "icon" }, { "name": "title", "kind": "text" } ] },
    { "id": "i1", "name": "icon", "kind": "image", "file": "icon.png" },
    { "id": "s1", "name": "click", "kind": "sound", "file": "click.audio.json" }
  ] })";

// "_btnOk" gives no size of its own and so takes that of Common's button. The leading underscores
// matter too, since they decide which children are bound to a script peer.
inline const char* const kLoginPackage = R"({
  "id": "l0", "name": "Login", "dependencies": [ { "name": "Common" } ],
  "items": [
    { "id": "w1", "name": "LoginWindow", "kind": "component", "width": 400, "height": 300,
      "children": [
        { "name": "bg", "kind": "image", "image": "bg", "width": 400, "height": 300 },
        { "name": "_btnOk", "item": "Common/Button", "x": 20, "y": 200, "text": "OK", "sound": "Common/click" },
        { "name": "_title", "kind": "text", "text": "Welcome", "x": 20, "y": 20, "width": 200, "height": 30 },
        { "name": "hint", "kind": "text", "visible": false } ] },
    { "id": "i2", "name": "bg", "kind": "image", "file": "bg.png" }
  ] })";

// Parsing throws on malformed text, so a slip in one of the JSON literals fails at once, before a
// bundle is built.
inline std::string CompactJson(const char* text) { return nlohmann::json::parse(text).dump(); }

// Every test starts with no packages, extensions, fonts or sound player and a fresh root.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Engine::ResetForTests();
    scenix::Log::SetConsoleOutput(false);
    Forget();
  }
  void TearDown() override {
    // The packages go first, while their bundles are still loaded; the call below then unloads any
    // bundle left over, such as one that no package took.
    Forget();
    scenix::AssetBundle::UnloadAllAssetBundles(true);
  }
  static void Forget() {
    // Set before the removal, which reads it, and set again each time because a test may have
    // changed it.
    paneui::UIPackage::unloadBundlesOnRemove = true;
    paneui::UIPackage::RemoveAllPackages();
    paneui::ObjectFactory::RemoveAllExtensions();
    paneui::FontManager::Clear();
    paneui::Sounds::SetPlayer(nullptr);
    paneui::UIRoot::Reset();
  }

  // A description bundle and a resource bundle for a package; `resources` maps file to (type, bytes).
  using Resources = std::map<std::string, std::pair<scenix::AssetType, std::string>>;
  // Writes the objects to bundle bytes and loads them back, so tests also pass through the bundle
  // format.
  static std::shared_ptr<scenix::AssetBundle> Bundle(const std::string& name,
                                                     std::vector<scenix::BundleObject> objects) {
    scenix::BundleContents contents;
    contents.objects = std::move(objects);
    return scenix::AssetBundle::LoadFromMemory(scenix::WriteBundle(contents), name);
  }
  // Objects are named by ResourceObjectName from package and file; under any other name the
  // package would not find its resources.
  static std::vector<scenix::BundleObject> ResourceObjects(const std::string& package, const Resources& files) {
    std::vector<scenix::BundleObject> objects;
    for (const auto& [file, content] : files)
      objects.push_back({paneui::ResourceObjectName(package, file), content.first, content.second});
    return objects;
  }
  static Resources CommonFiles() {
    // Just a PNG header with a size of 32 x 16, which is enough for tests that read the texture's
    // width and height.
    return {{"icon.png", {scenix::AssetType::Texture, PngHeader(32, 16)}},
            {"click.audio.json", {scenix::AssetType::AudioClip, R"({"length":0.25})"}}};
  }
  static Resources LoginFiles() { return {{"bg.png", {scenix::AssetType::Texture, PngHeader(400, 300)}}}; }

  // Adds Common and Login from description and resource bundle pairs.
  void AddBundledPackages() {
    // Common comes first because Login depends on it and takes its button and sound from there.
    common = paneui::UIPackage::AddPackage(
        Bundle("common_pkg", {{"ui/common_pkg", scenix::AssetType::UIPackage, CompactJson(kCommonPackage)}}),
        Bundle("common_atlas", ResourceObjects("Common", CommonFiles())));
    login = paneui::UIPackage::AddPackage(
        Bundle("login_pkg", {{"ui/login_pkg", scenix::AssetType::UIPackage, CompactJson(kLoginPackage)}}),
        Bundle("login_atlas", ResourceObjects("Login", LoginFiles())));
    // ASSERT_TRUE needs a function that returns void, which is why the packages are handed over as
    // members.
    ASSERT_TRUE(common && login);
  }

  std::shared_ptr<paneui::UIPackage> common;
  std::shared_ptr<paneui::UIPackage> login;
};

// Records what a component asks of its script half.
class RecordingPeer : public paneui::ScriptPeer {
 public:
  // Keeps a reference to the caller's list, which must therefore outlive the peer and the
  // component holding it.
  explicit RecordingPeer(std::vector<std::string>& events) : events_(events) {}
  void BindChild(const std::string& name, const std::shared_ptr<paneui::UIObject>& child) override {
    events_.push_back("bind " + name);
    bound[name] = child;
  }
  void CallWithComponent(const std::string& function, const std::shared_ptr<paneui::UIComponent>& component) override {
    events_.push_back(function + " " + component->name);
    // Runs after the event is noted, so a test can look at the component while the call is still
    // in progress.
    if (onCall) onCall();
  }
  void Release() override { events_.push_back("release"); }

  // Holds the children strongly, so they live at least as long as the peer even after the
  // component lets them go.
  std::map<std::string, std::shared_ptr<paneui::UIObject>> bound;
  std::function<void()> onCall;

 private:
  std::vector<std::string>& events_;
};

}  // namespace paneui_test
