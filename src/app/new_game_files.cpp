#include "app/new_game_files.h"

#include "app/new_game_images.h"

namespace gfapp {
namespace {

constexpr const char* kNameMark = "{name}";

// Every build setting the host reads, at its default.
constexpr const char* kHostJson = R"json({
  "companyName": "DefaultCompany",
  "productName": "{name}",
  "updateServerBaseAddress": "",
  "updatePublicKey": "",
  "analyticsAppId": "",
  "analyticsServerUrl": "",
  "trustedCaFile": "",
  "debuggerCorePath": "",
  "device": {}
}
)json";

// Folders below Assets/BundleResources and how each is cut into bundles (0: one bundle for the
// folder, 1: one per file, 2: one per sub-folder). Luac holds the scripts that `gfhost pack` compiles.
constexpr const char* kBundleConfig = R"json([
  { "DirPath": "Assets/BundleResources/Config", "Strategy": 0, "UsedMD5": false },
  { "DirPath": "Assets/BundleResources/Atlas", "Strategy": 2, "UsedMD5": false },
  { "DirPath": "Assets/BundleResources/UI", "Strategy": 2, "UsedMD5": false },
  { "DirPath": "Assets/BundleResources/Luac", "Strategy": 0, "UsedMD5": false }
]
)json";

// The sprite atlas: rectangles on its page from the bottom-left corner, 40 pixels to a world unit.
constexpr const char* kAtlas = R"json({
  "texture": "GamePage",
  "sprites": [ { "name": "star", "rect": [0, 0, 64, 64], "pixelsPerUnit": 40 } ]
}
)json";

// The UI package Hello (docs/ui-packages.md): one window, 400 x 200 root units, with a label and a
// button whose click plays the package's sound.
constexpr const char* kHelloPackage = R"json({
  "id": "hel0",
  "name": "Hello",
  "dependencies": [],
  "items": [
    { "id": "w01", "name": "HelloWindow", "kind": "component", "width": 400, "height": 200,
      "children": [
        { "name": "bg", "kind": "image", "image": "panel", "width": 400, "height": 200 },
        { "name": "_txtTaps", "kind": "text", "text": "Tap the button", "x": 24, "y": 32, "width": 352, "height": 40 },
        { "name": "_btnTap", "kind": "button", "text": "Tap me", "sound": "click",
          "x": 120, "y": 120, "width": 160, "height": 56 }
      ] },
    { "id": "i01", "name": "panel", "kind": "image", "file": "panel.png" },
    { "id": "s01", "name": "click", "kind": "sound", "file": "click.audio.json" }
  ]
}
)json";

constexpr const char* kClickSound = R"json({ "length": 0.08, "frequency": 44100, "channels": 1 }
)json";

// Three taps on the button: the window stands at root (368, 400), its button's middle at root (568, 548),
// which on the headless 1280 x 720 screen is pixel (640, 103) from the bottom left.
constexpr const char* kTapsTimeline = R"json([
  { "at": 0.3, "event": "touchDown", "x": 640, "y": 103, "comment": "the button Tap me" },
  { "at": 0.32, "event": "touchUp" },
  { "at": 0.5, "event": "touchDown", "x": 640, "y": 103 },
  { "at": 0.52, "event": "touchUp" },
  { "at": 0.7, "event": "touchDown", "x": 640, "y": 103 },
  { "at": 0.72, "event": "touchUp" }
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
  std::vector<NewGameFile> files = NewGameScripts();
  files.insert(files.end(), {
      {"Assets/StreamingAssets/version.txt", "1.0.0"},
      {"Assets/BundleResources/ConfigBundle/bundle.txt", kBundleConfig},
      {"Assets/BundleResources/Atlas/Game.atlas.json", kAtlas},
      {"Assets/BundleResources/Atlas/GamePage.png", NewGameStarPage()},
      {"Assets/BundleResources/UI/Hello/package.json", kHelloPackage},
      {"Assets/BundleResources/UI/Hello/panel.png", NewGamePanel()},
      {"Assets/BundleResources/UI/Hello/click.audio.json", kClickSound},
      {"input/taps.json", kTapsTimeline},
      {"ProjectSettings/host.json", kHostJson},
      {".luarc.json", kLuarc},
  });
  // Product names are plain text in Lua strings and JSON: keep them to what needs no escaping there.
  for (NewGameFile& file : files) {
    for (std::size_t at = file.content.find(kNameMark); at != std::string::npos;
         at = file.content.find(kNameMark, at + productName.size()))
      file.content.replace(at, std::string(kNameMark).size(), productName);
  }
  return files;
}

const std::vector<std::string>& NewGameFolders() {
  // The Game script root is absent because writing Bootstrap.lua creates it. The list is built
  // once, on the first call, and the returned reference stays valid until the program ends.
  static const std::vector<std::string> folders{
      "Assets/Game/Scripts/LuaScripts/Shared", "Assets/Engine/Scripts/LuaScripts/Engine",
      "Assets/Game/Scripts/LuaScripts/Local", "Assets/BundleResources/Config", "Assets/StreamingAssets"};
  return folders;
}

}  // namespace gfapp
