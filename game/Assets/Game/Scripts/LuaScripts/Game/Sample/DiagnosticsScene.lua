-- The diagnostics and services scene: the frame rate, the memory panel on the overlay, a Facebook login
-- and the analytics start-up. Components are added by their registered names; the Facebook controller
-- keeps its object (and so the others on it) across scene loads.
local DiagnosticsScene = {}

local kFpsEvery = 1  -- seconds of game time between frame-rate lines

-- Logs never carry an identifier in full.
local function Masked(id)
  return #id > 4 and id:sub(1, 4) .. "…" or "****"
end

-- The memory panel's rows, logged the first frame they are drawn (the input timeline presses the
-- panel's button once).
local function LogPanelOnce()
  local panel = {}
  function panel:MoveNext()
    local rows = Overlay.RowTexts()
    if rows.Length == 0 then return true end
    for i = 0, rows.Length - 1 do Debug.Log("memory: " .. rows[i]) end
    return false
  end
  function panel:Reset() end
  GF.CoUtil.StartCoroutine(panel)
end

local function ShowFrameRate(fps)
  GF.CoUtil.DelayCall(kFpsEvery, function()
    Debug.Log(string.format("fps: average %.1f (min %d, max %d)", fps.avg, fps.minimum, fps.maximum))
    ShowFrameRate(fps)
  end)
end

local function LogIn()
  local facebook = FaceBookController.Instance
  facebook.FBLoginSuc = function(userId) Debug.Log("facebook: logged in as " .. Masked(userId)) end
  facebook.FBLoginFail = function() Debug.Log("facebook: not logged in") end
  facebook:Login()
end

function DiagnosticsScene.Run()
  local holder = GameObject("Diagnostics")
  holder:AddComponent("FaceBookController")    -- initialises the Facebook library
  holder:AddComponent("ThinkingAnalyicsInit")  -- starts analytics at its start step
  holder:AddComponent("MemoryProfiler")        -- the overlay's toggle button and memory panel
  ShowFrameRate(GF.Utils.FPS.Inst)
  LogPanelOnce()
  LogIn()
end

return DiagnosticsScene
