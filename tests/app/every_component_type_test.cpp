// Every addable component type goes through the whole path a game team uses: a template naming it is
// packed, played from the bundles, and the component is there on the instantiated object.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "gfhost_process.h"
#include "scenix/component_registry.h"

namespace {

namespace fs = std::filesystem;
using gftest::RunGfhost;

// Builds a template with one child per addable component type, packs it into a freshly made game,
// and runs that game from its bundles. The type names come from the component registry, so a newly
// registered addable type is covered without editing the test. The C++ side counts the children it
// writes and the Lua script counts the components it finds on the instance; the two totals meet in
// the captured output.
constexpr const char* kEveryTypeBundles = R"json([
  { "DirPath": "Assets/BundleResources/Prefabs", "Strategy": 1, "UsedMD5": false },
  { "DirPath": "Assets/BundleResources/Luac", "Strategy": 0, "UsedMD5": false }
])json";

// Each child is named after the type it holds; the script looks each one up by that name.
constexpr const char* kEveryTypeBootstrap = R"lua(
GF.Resource.ResourceManager.InstantiateAsync("Prefabs/Every", function(clone)
  local found = 0
  for i = 0, clone.transform.childCount - 1 do
    local child = clone.transform:GetChild(i)
    if child:GetComponent(child.name) ~= nil then
      found = found + 1
    else
      Debug.LogError("no " .. child.name .. " on the instance")
    end
  end
  Debug.Log("instantiated types: " .. found)
  Application.Quit()
end, "Every")
)lua";

void PutEveryTypeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(EveryComponentType, ATemplateHoldingEachIsPackedAndInstantiated) {
  nlohmann::json children = nlohmann::json::array();
  for (const std::string& name : scenix::ComponentRegistry::TypeNames()) {
    if (scenix::ComponentRegistry::Find(name)->role != scenix::ComponentRole::Addable) continue;
    // The extra braces make "components" an array holding one object, {"type": name}; one pair
    // fewer would yield a plain object.
    children.push_back({{"name", name}, {"components", {{{"type", name}}}}});
  }
  // With no children both sides would count 0 and agree, so a near-empty registry has to fail
  // here.
  ASSERT_GT(children.size(), 40u);

  // The process id keeps simultaneous runs apart, and the removal clears what an aborted run with
  // the same id left.
  const fs::path scratch = fs::temp_directory_path() / ("gfhost-every-type-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  const fs::path game = scratch / "game";
  const fs::path log = scratch / "out.txt";
  ASSERT_EQ(RunGfhost("new " + game.string()), 0);
  PutEveryTypeFile(game / "Assets/BundleResources/ConfigBundle/bundle.txt", kEveryTypeBundles);
  PutEveryTypeFile(game / "Assets/BundleResources/Prefabs/Every.prefab.json",
      nlohmann::json{{"name", "Every"}, {"children", children}}.dump(2));
  PutEveryTypeFile(game / "Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua", kEveryTypeBootstrap);

  // Pack and run share one log file: each call truncates it and returns the text, so pack.output
  // survives the second call.
  const gftest::GfhostOutcome pack = RunGfhost("pack " + game.string(), log);
  ASSERT_EQ(pack.code, 0) << pack.output;
  const gftest::GfhostOutcome run =
      RunGfhost("run " + game.string() + " --bundles --strict --step 0.02 --unlimited --frames 600 --data-dir " +
                    (scratch / "data").string(),
                log);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("instantiated types: " + std::to_string(children.size())), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  fs::remove_all(scratch);
}

}  // namespace
