-- The UI scene: a login window and a bag window from two UI packages (both use the Common package).
-- The sample's input timeline (input/ui.json) taps the name field, types a name, taps "Log in" (its
-- click sound goes through the Lua sound manager), drags the bag's grid, picks the gear tab and a slot
-- and closes the bag. Then windows are closed, expired and shown again through GF.Resource.UI.PaneManager.
-- Packages are authored as folders under Assets/BundleResources/UI (docs/ui-packages.md).
local UIScene = {}

local PaneManager = GF.Resource.UI.PaneManager
local PanePackage = GF.Resource.UI.PanePackage
local BagSlot = require "Sample.BagSlot"

local function Packages()
  local loaded = {}
  for _, name in ipairs({ "Login", "Bag", "Common" }) do
    if PanePackage.IsExistPackage(name) then loaded[#loaded + 1] = name .. "=" .. PanePackage.RefCount(name) end
  end
  return #loaded > 0 and table.concat(loaded, " ") or "none"
end

function UIScene.Run(done)
  PaneUtils.RegisterFont("DejaVuSansExtraLight")
  Debug.Log("ui: font " .. PaneUtils.registerFont.name .. " registered")
  PaneUtils.SetExtension("ui://Bag/BagSlot", "UIButton", BagSlot)
  PaneManager.SetUIExpireTime(1)  -- closed windows go at the first sweep a second or more later

  local login = PaneManager.Show("Login", "LoginWindow", "hero")
  login:GetContentPane():SetPosition(284, 160)  -- the middle of the 1136 x 640 root
  -- Before the battle map's touches (from 1 s on) the windows make room for them.
  GF.CoUtil.DelayCall(0.95, function()
    Debug.Log("ui: packages " .. Packages())
    local bag = PaneManager.FindUI("Bag", "BagWindow")
    if bag and bag:GetContentPane().visible then PaneManager.Close("Bag", "BagWindow") end
    PaneManager.Close("Login", "LoginWindow")
  end)
  GF.CoUtil.DelayCall(1.5, function()
    PaneManager.ExpireUI()  -- what the asset manager's sweep runs first
    Debug.Log("ui: after expiry, packages " .. Packages())
    PaneManager.Show("Login", "LoginWindow", "hero again"):MakeFullScreen()
    -- On screen for half a second, for whoever looks (--window, --snapshot).
    GF.CoUtil.DelayCall(0.5, function()
      PaneManager.Dispose("Login", "LoginWindow")
      Debug.Log("ui: done, packages " .. Packages())
      done()
    end)
  end)
end

return UIScene
