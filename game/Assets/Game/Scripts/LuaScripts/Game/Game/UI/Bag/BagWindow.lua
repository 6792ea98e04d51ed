-- The bag window (package Bag, which depends on Common): one slot widget per item, added with
-- PaneManager.AddChild; each widget keeps the Bag package until it is released with ReleasePackage.
local BagWindow = require("UI.UIWindow").Extend("BagWindow")
local PaneManager = GF.Resource.UI.PaneManager

function BagWindow:OnShow(items)
  self.slots = self.slots or {}
  for i = #self.slots + 1, #items do
    local slot = PaneManager.AddChild(self.window, "Bag", "BagSlot")
    slot:SetPosition(24 + (i - 1) * 80, 64)
    self.slots[i] = slot
  end
  for i, item in ipairs(items) do self.slots[i]._peerTable:GetTable():Show(item) end
  Debug.Log(string.format("ui: bag holds %d items, on top: %s", #items, tostring(PaneManager.CheckTopUI("Bag"))))
end

-- The widgets' hold on the package ends with the window.
function BagWindow:OnRelease()
  for _ = 1, #(self.slots or {}) do PaneManager.ReleasePackage("Bag") end
  self.slots = nil
end

return BagWindow
