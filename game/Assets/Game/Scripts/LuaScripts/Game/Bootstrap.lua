-- Bootstrap: the first module the host runs ("Bootstrap" is the file Bootstrap.lua at the top of a
-- script root). When it returns, the host reads the hook globals defined below and calls them:
--   GlobalUpdate()                 every frame          GlobalFixedUpdate()  every physics step
--   GlobalLateUpdate()             after the updates    GlobalApplicationFocus(focus), GlobalApplicationPause(paused)
--   GlobalFinishHotUpdate()        a hot update is done GlobalLoadingPercent(percent, finishedBytes, totalBytes)
--   OpenDebugLua()                 when the host asks for the debug console
-- A hook left undefined (nil) is simply not called.
--
-- Module names map to files below the four script roots, the later root winning:
--   Shared, Engine (Assets/Engine/...), Game, Local      "Sample.Hero" is the file Sample/Hero.lua
-- Host classes are globals under their own names: GF.Main, GF.CoUtil, GF.LuaModule, GF.Utils.FileUtils,
-- GF.Resource.ResourceManager, GF.Resource.Scenes.SceneManager, ResPathMgr, CoreExtend, and the engine's
-- GameObject, Transform, Time, Debug, Application, Vector3, WaitForSeconds.
-- Singletons are reached through Inst: GF.Main.Inst.

local Settings = require "Config.Settings"    -- Shared root: reads a shared JSON file
local Greeting = require "Sample.Greeting"    -- Game root, overridden by the Local root
local Countdown = require "Sample.Countdown"  -- a routine written as a step-sequence table
local NetworkScene = require "Sample.NetworkScene"  -- TCP through GF.SocketDriver, to itself
local SceneSwitch = require "Sample.SceneSwitch"    -- a prefab clone, then the battle scene via the loading scene
local UpdateScene = require "Sample.UpdateScene"    -- a hot update first, when the run names an update server
local DiagnosticsScene = require "Sample.DiagnosticsScene"  -- frame rate, memory panel, Facebook login, analytics
local UtilsScene = require "Sample.UtilsScene"      -- device answers, stores, layout, ray cast, YAML
local UIScene = require "Sample.UIScene"            -- login and bag windows from two UI packages

local started = false

function GlobalUpdate()
  if not started then
    started = true
    Debug.Log(string.format("%s: first frame (%s)", Settings.title, Greeting.Text()))
  end
end

function GlobalLateUpdate() end

function GlobalApplicationFocus(focus)
  Debug.Log("focus: " .. tostring(focus))
end

function GlobalApplicationPause(paused)
  Debug.Log("paused: " .. tostring(paused))
end

-- After a hot update has written new files, start over on them: the bundles and caches opened from
-- the old files go, the manifest is read again, and the host disposes this environment and runs
-- Bootstrap again in a fresh one (the scripts then come from the downloaded bundles).
function GlobalFinishHotUpdate()
  GF.Resource.ResourceManager.DisposeAll()
  GF.Resource.ResourceManager.PreloadManifest()
  GF.Main.Inst:ReEnterLua()
end

-- The sample proper, once the files are current.
local function Play()
  -- A host object with its Lua half: the host runs Sample.Hero's New(target) and keeps the instance
  -- as the object's peer table, which it can call into by name.
  local heroObject = GameObject("Hero")
  heroObject.transform.position = Vector3(2, 0, 0)
  local hero = GF.LuaModule.Inst:CreatePeerTable("Sample.Hero", heroObject)
  Debug.Log(hero:Call("Introduce", hero:GetTable()))

  -- A routine: one step per second of game time.
  GF.CoUtil.StartCoroutine(Countdown.New(Settings.countdownFrom, function(n)
    Debug.Log(string.format("countdown: %d", n))
  end))

  -- The network scene talks to itself over loopback while the countdown runs.
  NetworkScene.Run(function() end)

  -- Meanwhile the prefab is cloned and the battle scene loads through the loading scene.
  SceneSwitch.Run(function() end)

  -- The frame rate and memory overlays, a Facebook login and analytics run beside it all.
  DiagnosticsScene.Run()

  -- What the device answers, the stores, a layout transform and, in the editor, a prefab read as YAML.
  UtilsScene.Run()

  -- Rotations, a tween, stored preferences and random numbers of the engine itself.
  require("Sample.EngineScene").Run()

  -- Windows from UI packages: a login window opens a bag window; both close, expire and come back.
  UIScene.Run(function() end)

  -- A camera rig over the battle map, turned, zoomed and tapped by the run's input timeline.
  require("Sample.BattleMapScene").Run()

  -- Units, an arrow, the falling tower, a circling plane, a fence and health bars on the battlefield.
  require("Sample.BattleScene").Run()

  -- A delayed call: end the sample after a few seconds of game time.
  GF.CoUtil.DelayCall(Settings.quitAfterSeconds, function()
    Debug.Log(string.format("%s: done after %.1f s of game time, quitting", Settings.title, Time.time))
    Application.Quit()
  end)
end

local updateServer = HotUpdate.UpdateSettings.RunOverride
if updateServer ~= "" then
  UpdateScene.Run(updateServer, Play)
else
  Play()
end
