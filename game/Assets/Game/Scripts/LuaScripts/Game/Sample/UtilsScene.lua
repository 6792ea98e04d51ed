-- The utilities scene: what the device answers, player data and the private custom-data store, a
-- layout transform, a ray cast, and in the editor the YAML reader over a prefab the engine wrote.
-- Run with another identity or language to see the answers change:
--   gfhost run --platform android --language ChineseTraditional
local UtilsScene = {}

local cjson = require "cjson"

local D, G, U = GF.Utils.DeviceUtils, GF.Utils.GraphicUtils, GF.Utils.ScenixUtils

local function Device()
  Debug.Log(string.format("device: %s \"%s\", language %s (%s, %s), %d processors, %s MB", D.GetDeviceOS(),
    D.GetPlatformStr(), D.GetLocalLanguage(), D.GetLocalCode(), D.GetLocalSimplificationCode(),
    D.GetProcessorCount(), D.GetDeviceMemory()))
  Debug.Log(string.format("device: ASTC %s, GPU instancing %s, local IPv4 \"%s\"",
    tostring(G.IsSupportTextrueFormatASTC()), tostring(G.IsSupportGPUInstancing()), D.GetLocalIP(0) or "none"))
  -- The platform answers on a later frame, or never (desktop players, --no-advertising-id).
  D.GetDeviceAdId(function(id) Debug.Log("device: advertising identifier answered (" .. #id .. " characters)") end)
end

local function Stores()
  local runs = tonumber(U.GetPlayerData("sample.runs", "0")) + 1
  U.SetPlayerData("sample.runs", tostring(runs))
  U.SetCustomData("sample.save", cjson.encode({ runs = runs }))
  Debug.Log("custom data: " .. U.GetCustomData("sample.save", "{}"))
end

local function Layout()
  local panel = GameObject("Panel")
  local layout = panel:SafeAddComponent(RectTransform)
  layout:SetAnchoredPosition(0, 40)
  panel:SetSizeDelta(320, 80)
  Debug.Log(string.format("layout: a %s panel at %s", tostring(panel:GetSizeDelta()),
    tostring(layout.anchoredPosition)))
  local hit = U.RaycastLine(Vector3(0, 10, 0), Vector3(0, -1, 0))
  Debug.Log("ray: " .. (hit.collider and hit.collider.gameObject.name or "nothing below the panel"))
  Object.Destroy(panel)
end

-- The engine's text files are read by tools inside the editor.
local function Prefab()
  if not D.IsEditorMode() then return end
  local root = YAML.Load(Application.dataPath .. "/Game/Art/Hero.prefab")
  if not root then return end
  local names = root:AttributeForGenerateCode()
  for i = 0, names.Length - 1 do
    local object = names[i].Parent
    local name = names[i].Value:match("^%s*(.-)%s*$")
    Debug.Log(string.format("yaml: %s named %s", YAMLClassIDReference.GetClassIDReference(object.ClassId), name))
  end
end

function UtilsScene.Run()
  Device()
  Stores()
  Layout()
  Prefab()
end

return UtilsScene
