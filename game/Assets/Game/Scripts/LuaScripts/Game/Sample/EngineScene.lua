-- The engine scene: a turret turned with rotations, a crate slid by a tween, a best score kept in the
-- stored preferences, a roll of the engine's seeded random numbers, and an analytics event once the
-- crate arrives.
local EngineScene = {}

local function Turret()
  local turret = GameObject("Turret").transform
  turret.rotation = Quaternion.Euler(0, 90, 0)      -- facing +x
  turret:Rotate(Vector3.up, -90, Space.World)      -- back to +z
  turret:LookAt(Vector3(3, 0, 3))                  -- then at a point half-way between
  Debug.Log(string.format("engine: the turret faces %s, yaw %.0f", tostring(turret.forward), turret.eulerAngles.y))
end

local function Crate(score)
  local crate = GameObject("Crate").transform
  Object.DontDestroyOnLoad(crate.gameObject)        -- the battle scene loads meanwhile
  crate:DOMove(Vector3(0, 0, 5), 1):SetEase(tween.Ease.InOutQuad):OnComplete(function()
    Debug.Log("engine: the crate arrived at " .. tostring(crate.position))
    if ThinkingAnalyticsAPI.IsStarted() then ThinkingAnalyticsAPI.Track("sample_crate", { score = score }) end
    Object.Destroy(crate.gameObject)
  end)
end

local function Score()
  local best = PlayerPrefs.GetInt("sample.best", 0)
  local score = math.floor(Random.Range(1, 100))
  if score > best then
    PlayerPrefs.SetInt("sample.best", score)
    PlayerPrefs.Save()
  end
  Debug.Log(string.format("engine: scored %d, best %d", score, math.max(score, best)))
  return score
end

function EngineScene.Run()
  Turret()
  Crate(Score())
end

return EngineScene
