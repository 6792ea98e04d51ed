-- The UI scene: a login window and a bag window from two UI packages (both use the Common package).
-- Windows are opened, layered, closed, expired and shown again through GF.Resource.UI.PaneManager;
-- the login button plays its click through the Lua sound manager; the bag adds slot widgets.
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
  PaneUtils.SetExtension("ui://Bag/BagSlot", "UIComponent", BagSlot)
  PaneManager.SetUIExpireTime(1)  -- closed windows go at the first sweep a second or more later

  local login = PaneManager.Show("Login", "LoginWindow", "hero")
  login:MakeFullScreen()
  -- A click on the login button: its sound, then its listener opens the bag above the login window.
  login:GetContentPane():GetChild("_btnLogin"):FireClick()
  Debug.Log("ui: packages " .. Packages())

  PaneManager.CloseTop()  -- the bag
  PaneManager.Close("Login", "LoginWindow")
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
