-- Asset and scene use from scripts: a prefab cloned through GF.Resource.ResourceManager, then a switch
-- to the battle scene. GF.Resource.Scenes.SceneManager passes through the loading scene, whose
-- SceneLoader starts the real load; the script only watches Progress and IsDone each frame.
local SceneSwitch = {}

local Watch = {}
Watch.__index = Watch

function Watch:MoveNext()
  local scenes = GF.Resource.Scenes.SceneManager.Inst
  if scenes.IsDone then
    Debug.Log(string.format("scene switch: %s done", scenes.CurSceneName))
    if self.onDone then self.onDone() end
    return false
  end
  if scenes.Progress ~= self.shown then
    self.shown = scenes.Progress
    Debug.Log(string.format("scene switch: %s %.0f%%", scenes.CurSceneName, scenes.Progress * 100))
  end
  self.Current = nil  -- look again next frame
  return true
end

function Watch:Reset() self.shown = nil end

function SceneSwitch.Run(onDone)
  GF.Resource.ResourceManager.InstantiateAsync("Prefabs/Tower", function(clone)
    Debug.Log("scene switch: prefab " .. (clone and clone.name or "missing"))
    GF.Resource.Scenes.SceneManager.Inst:Load("Battle/Battle")
    GF.CoUtil.StartCoroutine(setmetatable({ onDone = onDone }, Watch))
  end, "SceneSwitch")
end

return SceneSwitch
