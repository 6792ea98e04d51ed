/*
 * Checks the two routes by which shared script files are read: straight from a folder in
 * development mode, and through replaceable read hooks in bundle mode. On the second route a file
 * name is first mapped to a compiled asset path, which is what the hooks receive. The settings,
 * the bundle flag and the hooks are process-wide, so the fixture puts them back after each test.
 * The path mapping depends on none of these, so its tests run without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/resource_manager.h"
#include "gflua/util_module.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "shell/global_config.h"

namespace {

using GF::Resource::ResourceManager;

class SharedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept whole, so that TearDown can put back the settings that later tests in the process rely
    // on.
    saved = scenix::Application::Settings();
    auto settings = saved;
    settings.platform = scenix::RuntimePlatform::LinuxEditor;
    settings.gameDir = std::string(GF_FIXTURES_DIR) + "/script_host/library";
    scenix::Application::Configure(settings);
    GlobalConfig::IsUsedBundle = false;
    scenix::Log::SetConsoleOutput(false);
  }
  void TearDown() override {
    // The hooks capture this fixture, so they must be gone before it is destroyed.
    ResourceManager::BundleReads() = {};
    GlobalConfig::IsUsedBundle = true;
    scenix::Application::Configure(saved);
    scenix::Log::SetConsoleOutput(true);
  }

  // Bundle mode with reads that record what they were asked for.
  void UseBundles() {
    GlobalConfig::IsUsedBundle = true;
    // Each hook notes its kind and the asset path, and returns its own letter. A test can then see
    // both which hook ran and with what name.
    ResourceManager::BundleReads().bytes = [this](const std::string& asset) {
      asked.push_back("bytes " + asset);
      return std::optional<std::string>("b");
    };
    ResourceManager::BundleReads().text = [this](const std::string& asset) {
      asked.push_back("text " + asset);
      return std::optional<std::string>("t");
    };
  }

  scenix::ApplicationSettings saved;
  std::vector<std::string> asked;
};

TEST_F(SharedFiles, DevelopmentReadsComeFromTheSharedFolder) {
  EXPECT_EQ(ResourceManager::LoadSharedBytes("Data/sample.json", ".json"), "{\"greeting\": \"hi\", \"count\": 3}\n");
  EXPECT_EQ(ResourceManager::LoadSharedText("Data/sample.json"), "{\"greeting\": \"hi\", \"count\": 3}\n");
  EXPECT_EQ(ResourceManager::LoadSharedText("Data/bom.json"), "{\"bom\": true}\n");
}

TEST_F(SharedFiles, ASharedPrefixIsFoundByTheTextReadOnly) {
  scenix::LogCapture log;
  EXPECT_TRUE(ResourceManager::LoadSharedText("Shared/Data/sample.json"));
  // The byte read joins the name to the shared folder unchanged, giving
  // LuaScripts/Shared/Shared/Data/sample.json, which does not exist. The text read accepts the
  // prefix.
  EXPECT_FALSE(ResourceManager::LoadSharedBytes("Shared/Data/sample.json", ""));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "未找到Shared文件："));
  EXPECT_TRUE(log.Contains("LuaScripts/Shared/Shared/Data/sample.json"));
}

TEST_F(SharedFiles, TheDebuggerCoreIsMissedSilently) {
  scenix::LogCapture log;
  EXPECT_FALSE(ResourceManager::LoadSharedBytes("emmy_core.lua", ""));
  EXPECT_FALSE(ResourceManager::LoadSharedText("emmy_core.lua"));
  // Neither read may log anything for this one name. The next lines show that another missing file
  // is still reported.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(ResourceManager::LoadSharedText("missing.lua"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "未找到Shared文件："));
}

// A requested file name and the asset path it has to map to.
struct PathCase {
  const char* file;
  const char* asset;
};

class SharedAssetPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(SharedAssetPaths, MapToTheCompiledAssets) {
  EXPECT_EQ(ResourceManager::SharedAssetPath(GetParam().file), GetParam().asset);
}

// "shared/" is added unless the name already starts with "shared" in either case, and "sharedx"
// counts as such a start. Every ".lua" is removed, so a.lua.lua becomes a. The removal is a single
// pass: x.l.luaua loses its middle ".lua", and the ".lua" formed by the remaining pieces stays.
INSTANTIATE_TEST_SUITE_P(
    BundleMode, SharedAssetPaths,
    ::testing::Values(PathCase{"p/q.sproto", "Luac/shared/p/q"}, PathCase{"Shared/p/q.sproto", "Luac/Shared/p/q"},
                      PathCase{"sharedx/q.lua", "Luac/sharedx/q"}, PathCase{"a\\b\\c.lua", "Luac/shared/a/b/c"},
                      PathCase{"a.lua.lua", "Luac/shared/a"}, PathCase{"x.l.luaua", "Luac/shared/x.lua"}));

TEST(ScriptAssetPaths, StripTheExtensionAndTurnTheSeparators) {
  EXPECT_EQ(ResourceManager::ScriptAssetPath("a\\b\\c.lua"), "Luac/a/b/c");
  EXPECT_EQ(ResourceManager::ScriptAssetPath("a/b/c.lua"), "Luac/a/b/c");
  // The utility script has no compiled asset, so both mappings give no value instead of a path.
  EXPECT_EQ(ResourceManager::ScriptAssetPath(gflua::kUtilityScriptPath), std::nullopt);
  EXPECT_EQ(ResourceManager::SharedAssetPath(gflua::kUtilityScriptPath), std::nullopt);
}

TEST_F(SharedFiles, BundleReadsGoThroughTheConnectedLoads) {
  UseBundles();
  EXPECT_EQ(ResourceManager::LoadSharedBytes("p/q.sproto", ".sproto"), "b");
  EXPECT_EQ(ResourceManager::LoadSharedText("Shared/p/q.sproto"), "t");
  EXPECT_FALSE(ResourceManager::LoadSharedText(std::string(gflua::kUtilityScriptPath)));
  // Two entries for three reads: the utility script was turned away before it reached a hook.
  EXPECT_EQ(asked, (std::vector<std::string>{"bytes Luac/shared/p/q", "text Luac/Shared/p/q"}));
}

TEST_F(SharedFiles, UnconnectedBundleReadsAreAnError) {
  // Bundle mode is on but no hook is set. The read must fail with an error that names the asset,
  // and must not call an empty function.
  GlobalConfig::IsUsedBundle = true;
  scenix::LogCapture log;
  EXPECT_FALSE(ResourceManager::LoadSharedText("p/q.sproto"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Luac/shared/p/q"));
}

}  // namespace
