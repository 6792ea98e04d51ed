/*
 * Holds the five Lua modules of a new game as text and pairs each with its path below the game
 * folder. At run time Bootstrap loads Update and World, defines the hooks and hands Play to
 * Update.ThenPlay, which calls it once no update is due. Play starts World, World shows
 * HelloWindow, and a tap there changes the label and writes to the log, while the click sound goes
 * to SoundManager. NewGameFiles puts the product name in place of the mark afterwards.
 */
#include "app/new_game_files.h"

// The Lua scripts of a new game. "{name}" stands for the product name.

namespace gfapp {
namespace {

// The hooks have to stay Lua globals, since the host looks them up by name after the module
// returns. GlobalUpdate can run before World.Start when an update server is asked first, so
// World.Update must cope with a world not yet built. The routine starts ahead of Play and ticks
// after about 0.25, 0.5 and 0.75 s; the quit comes 1 s after Play, so an unattended run logs all
// three ticks before it ends.
constexpr const char* kBootstrap = R"lua(-- Bootstrap: the first module the host runs. "Bootstrap" is the file Bootstrap.lua at the top of a
-- script root; when it returns, the host reads the hook globals it defined and calls them.
--
-- Module names are files below the script roots, the later root winning:
--   Assets/Game/Scripts/LuaScripts/Shared, Assets/Engine/Scripts/LuaScripts/Engine,
--   Assets/Game/Scripts/LuaScripts/Game, Assets/Game/Scripts/LuaScripts/Local
-- so require "World" reads World.lua from the last root that has it.

local Update = require "Update"  -- a hot update first, when the run names an update server
local World = require "World"    -- the camera, the sprite and the window with the button

-- The hooks. Define the ones you need; an undefined hook is simply not called.
function GlobalUpdate()            -- every frame
  World.Update()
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

-- Play, once the files are current: the world, and a delayed call, once after that much game time.
-- Quitting ends the run with exit code 0; an unattended run quits, one you watch (--window, or --watch
-- while you edit the scripts) keeps going.
local function Play()
  World.Start()
  GF.CoUtil.DelayCall(1, function()
    if not Application.isBatchMode then return end
    Debug.Log("{name}: done, quitting")
    Application.Quit()
  end)
end

Update.ThenPlay(Play)
Debug.Log("{name}: Bootstrap ran")
)lua";

// The local star stands above both functions because they share it: it is nil until Start sets it,
// and Update does nothing until then. Scaling by deltaTime keeps the speed independent of the
// frame rate: a frame of 0.02 s turns the star by -1.8 degrees. The names given to LoadSprite and
// Show must match the atlas file, its sprite, the UI package and its component as NewGameFiles
// writes them.
constexpr const char* kWorld = R"lua(-- The world: a camera, a sprite that turns, and the window "Hello" with a button that counts taps.
local World = {}

local star

function World.Start()
  -- The drawer shows the scene through the main camera: the one tagged "MainCamera".
  local rig = GameObject("Main Camera")
  rig.tag = "MainCamera"
  rig.transform.position = Vector3(0, 0, -10)  -- it looks along +z, at the origin
  local camera = rig:AddComponent(Camera)
  camera.orthographic = true
  camera.orthographicSize = 3  -- half the view's height, in world units

  -- A sprite from the atlas Assets/BundleResources/Atlas/Game.atlas.json (its page is GamePage.png).
  star = GameObject("Star")
  star.transform.position = Vector3(0, 0.9, 0)
  star:AddComponent(SpriteRenderer).sprite = GF.Resource.ResourceManager.LoadSprite("Atlas/Game", "star")

  -- A window of the UI package Assets/BundleResources/UI/Hello; its Lua half is Game/UI/Hello/HelloWindow.lua.
  GF.Resource.UI.PaneManager.Show("Hello", "HelloWindow")
end

-- Every frame: the star turns a quarter turn a second of game time.
function World.Update()
  if star then star.transform:Rotate(Vector3(0, 0, -90 * Time.deltaTime)) end
end

return World
)lua";

// Without a server, play runs inside ThenPlay, before Bootstrap's last log line; otherwise it
// waits for the reply. When an update is due, play is deliberately not called: the restart runs
// Bootstrap again, and this function decides afresh on the new files. FetchLatest reports success
// as an empty err, not nil. The match keeps the first line of a progress text, and as it also
// accepts an empty text it never gives nil to the concatenation. The raw literal matters here: it
// hands the \n in the pattern to Lua as two characters instead of breaking the quoted string.
constexpr const char* kUpdate = R"lua(-- Hot updates: `gfhost run --update-server URL` names a server (a shipped game passes its own address)
-- laid out by `gfhost publish`. FetchLatest reads its newest version (signed and checked when
-- ProjectSettings/host.json has "updatePublicKey"); when that is newer than the installed files,
-- GameVersion.Update downloads what differs and GlobalFinishHotUpdate (Bootstrap) restarts on it.
-- Anything else plays the files the game has.
local Update = {}

function Update.ThenPlay(play)
  local server = HotUpdate.UpdateSettings.RunOverride
  if server == "" then return play() end
  HotUpdate.GameVersion.FetchLatest(server, function(err, newest)
    local installed = HotUpdate.Version.GetLocalVersion()
    if err ~= "" then
      Debug.Log(string.format("update: no version information (%s); playing %s", err, installed.String))
      return play()
    end
    if not HotUpdate.Version.NeedUpdate(installed, HotUpdate.Version(newest)) then
      Debug.Log(string.format("update: %s is current", installed.String))
      return play()
    end
    Debug.Log(string.format("update: %s -> %s", installed.String, newest))
    HotUpdate.GameVersion.Update(newest, server, function(text) Debug.Log("update: " .. text:match("[^\n]*")) end)
  end)
end

return Update
)lua";

// The fields wired and taps belong to the instance, so a window that is closed and shown again
// keeps its handler and its count, while New starts from 0. The names _btnTap and _txtTaps must
// match the children in package.json. The x of 368 centres the window: (1136 - 400) / 2. Moving
// it, or the button, also means changing input/taps.json, whose touches aim at the button's
// middle: 568 * 1280 / 1136 gives their x of 640.
constexpr const char* kHelloWindow = R"lua(-- The window Hello/HelloWindow (Assets/BundleResources/UI/Hello/package.json). The window manager makes
-- it with New(window), then calls OnInit and OnShow at every show, OnClose at every close and OnRelease
-- when it goes, first on the instance's base class (_super) and then here. The layout's children whose
-- names begin with "_" are fields of the instance: self._btnTap, self._txtTaps.
local HelloWindow = {}
HelloWindow.__index = HelloWindow

local Base = {}  -- what every window of this game shares; nothing yet

function HelloWindow.New(window)
  return setmetatable({ window = window, _super = Base, taps = 0 }, HelloWindow)
end

function HelloWindow:OnInit()
  if self.wired then return end  -- OnInit runs at every show: wire the button once
  self.wired = true
  -- A tap on the button clicks it (its click sound goes to the game's SoundManager first).
  self._btnTap:OnClick(function()
    self.taps = self.taps + 1
    self._txtTaps.text = string.format("Tapped %d time%s", self.taps, self.taps == 1 and "" or "s")
    Debug.Log("{name}: tap " .. self.taps)
  end)
end

function HelloWindow:OnShow()
  -- Root units: the UI is laid out on 1136 x 640, whatever the screen (ProjectSettings/host.json).
  self.window:GetContentPane():SetPosition(368, 400)
end

return HelloWindow
)lua";

// The instance holds no state; its metatable only lets the colon call find PlayOneShotSound. The
// format needs a number for volumeScale, so 1 is logged as 1.0 and nil would raise a Lua error.
constexpr const char* kSoundManager = R"lua(-- The sound manager: every one-shot UI sound (a button's click) comes to PlayOneShotSound. The window
-- manager looks for a global SoundManager table first, then this module (Resources.Sound.SoundManager)
-- and its New(). The headless host plays no audio, so this one logs what would play.
local SoundManager = {}
SoundManager.__index = SoundManager

function SoundManager.New()
  return setmetatable({}, SoundManager)
end

function SoundManager:PlayOneShotSound(clip, volumeScale)
  Debug.Log(string.format("sound: %s at volume %.1f", clip.name, volumeScale))
end

return SoundManager
)lua";

}  // namespace

// Bootstrap.lua must stay first: NewGameFiles appends its own entries after these, and NewGame
// prints the path of the first entry as the file to edit.
std::vector<NewGameFile> NewGameScripts() {
  const std::string root = "Assets/Game/Scripts/LuaScripts/";
  // The first Game in each path is the script root and the rest is the module's name, so the
  // second Game in HelloWindow's path is part of that name. Likewise SoundManager has to lie in
  // Resources/Sound to be found as Resources.Sound.SoundManager.
  return {
      {root + "Game/Bootstrap.lua", kBootstrap},
      {root + "Game/World.lua", kWorld},
      {root + "Game/Update.lua", kUpdate},
      {root + "Game/Game/UI/Hello/HelloWindow.lua", kHelloWindow},
      {root + "Game/Resources/Sound/SoundManager.lua", kSoundManager},
  };
}

}  // namespace gfapp
