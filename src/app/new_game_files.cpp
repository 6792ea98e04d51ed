#include "app/new_game_files.h"

#include <fmt/format.h>

namespace gfapp {
namespace {

constexpr const char* kBootstrap = R"lua(-- Bootstrap: the first module the host runs. "Bootstrap" is the file Bootstrap.lua at the top of a
-- script root; when it returns, the host reads the hook globals it defined and calls them.
--
-- Module names are files below the script roots, the later root winning:
--   Assets/Game/Scripts/LuaScripts/Shared, Assets/Engine/Scripts/LuaScripts/Engine,
--   Assets/Game/Scripts/LuaScripts/Game, Assets/Game/Scripts/LuaScripts/Local
-- so require "Hud.Score" reads Hud/Score.lua from the last root that has it.

-- The hooks. Define the ones you need; an undefined hook is simply not called.
function GlobalUpdate()            -- every frame
end

function GlobalFixedUpdate()       -- every physics step (0.02 s of game time)
end

function GlobalLateUpdate()        -- every frame, after all the updates
end

function GlobalApplicationFocus(focus)   -- the window gains (true) or loses (false) focus
end

function GlobalApplicationPause(paused)  -- the game is paused (true) or resumed (false)
end

-- A hot update has written new files: start over on them (the bundles and caches of the old files
-- go, the manifest is read again, and Lua is disposed and Bootstrap runs again in a fresh one).
function GlobalFinishHotUpdate()
  GF.Resource.ResourceManager.DisposeAll()
  GF.Resource.ResourceManager.PreloadManifest()
  GF.Main.Inst:ReEnterLua()
end

-- A routine: a function whose yields say what to wait for (WaitForSeconds(s) of game time,
-- WaitForEndOfFrame(), WaitForFixedUpdate(), another routine's handle; nil waits for the next frame).
GF.CoUtil.StartCoroutine(function()
  for tick = 1, 3 do
    coroutine.yield(WaitForSeconds(0.25))
    Debug.Log(string.format("tick %d at %.2f s of game time", tick, Time.time))
  end
end)

-- A delayed call: once, after that much game time. Quitting ends the run with exit code 0; an
-- unattended run quits, one you watch (--window, or --watch while you edit the scripts) keeps going.
GF.CoUtil.DelayCall(1, function()
  if not Application.isBatchMode then return end
  Debug.Log("{name}: done, quitting")
  Application.Quit()
end)

Debug.Log("{name}: Bootstrap ran")
)lua";

// Every build setting the host reads, at its default.
constexpr const char* kHostJson = R"json({{
  "companyName": "DefaultCompany",
  "productName": "{name}",
  "updateServerBaseAddress": "",
  "updatePublicKey": "",
  "analyticsAppId": "",
  "analyticsServerUrl": "",
  "trustedCaFile": "",
  "debuggerCorePath": "",
  "device": {{}}
}}
)json";

// Folders below Assets/BundleResources and how each is cut into bundles (0: one bundle for the
// folder, 1: one per file, 2: one per sub-folder). Luac holds the scripts that `gfhost pack` compiles.
constexpr const char* kBundleConfig = R"json([
  { "DirPath": "Assets/BundleResources/Config", "Strategy": 0, "UsedMD5": false },
  { "DirPath": "Assets/BundleResources/Luac", "Strategy": 0, "UsedMD5": false }
]
)json";

// The language server reads the type definitions that `gfhost types types` writes into the game.
constexpr const char* kLuarc = R"json({
  "runtime.version": "Lua 5.4",
  "workspace.library": ["types"],
  "diagnostics.globals": ["GlobalUpdate", "GlobalFixedUpdate", "GlobalLateUpdate", "GlobalApplicationFocus",
                          "GlobalApplicationPause", "GlobalFinishHotUpdate", "GlobalLoadingPercent", "OpenDebugLua"]
}
)json";

}  // namespace

std::vector<NewGameFile> NewGameFiles(const std::string& productName) {
  auto named = [&](const char* text) { return fmt::format(fmt::runtime(text), fmt::arg("name", productName)); };
  return {
      {"Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua", named(kBootstrap)},
      {"Assets/StreamingAssets/version.txt", "1.0.0"},
      {"Assets/BundleResources/ConfigBundle/bundle.txt", kBundleConfig},
      {"ProjectSettings/host.json", named(kHostJson)},
      {".luarc.json", kLuarc},
  };
}

const std::vector<std::string>& NewGameFolders() {
  static const std::vector<std::string> folders{
      "Assets/Game/Scripts/LuaScripts/Shared", "Assets/Engine/Scripts/LuaScripts/Engine",
      "Assets/Game/Scripts/LuaScripts/Local", "Assets/BundleResources/Config", "Assets/StreamingAssets"};
  return folders;
}

}  // namespace gfapp
