-- The bag window (package Bag, which depends on Common): a virtual grid of 200 slots that scrolls, with
-- two tabs (the controller "tabs": all things, or gear only). Only the slots in view are made, and they
-- are reused while the grid scrolls; each slot's Lua half comes from Sample.BagSlot (PaneUtils.SetExtension).
local BagWindow = require("UI.UIWindow").Extend("BagWindow")

local kKinds = { "sword", "potion", "key", "shield", "gem" }

local function Things(items)
  local all, gear = {}, {}
  for i = 1, 200 do
    local name = items[(i - 1) % #items + 1] or kKinds[(i - 1) % #kKinds + 1]
    local thing = { name = name, count = i }
    all[#all + 1] = thing
    if name == "sword" or name == "shield" then gear[#gear + 1] = thing end
  end
  return all, gear
end

function BagWindow:OnInit()
  if self.wired then return end
  self.wired = true
  local list = self._list
  list.columnGap = 8
  list:SetLayout(paneui.ListLayout.Grid, 5)
  list.itemRenderer = function(index, slot) slot._peerTable:GetTable():Show(self.shown[index + 1]) end
  list:AddEventListener("onClickItem", function(context)
    local thing = self.shown[tonumber(context.data) + 1]
    self._txtPicked.text = string.format("%s x%d", thing.name, thing.count)
    Debug.Log(string.format("ui: bag picks %s x%d (slot %s)", thing.name, thing.count, context.data))
  end)
  self.tabs = self.window:GetContentPane():GetController("tabs")
  self.tabs:OnChanged(function(tabs)
    self:Fill()
    Debug.Log(string.format("ui: bag tab %s, %d things", tabs.selectedPage, self._list.numItems))
  end)
  self._btnClose:OnClick(function() GF.Resource.UI.PaneManager.Close("Bag", "BagWindow") end)
end

function BagWindow:Fill()
  self.shown = self.tabs.selectedPage == "gear" and self.gear or self.all
  self._list:ClearSelection()
  self._list.scrollPane:SetPosition(0, 0)
  self._list.numItems = #self.shown
end

function BagWindow:OnShow(items)
  self.all, self.gear = Things(items or {})
  self:Fill()
  Debug.Log(string.format("ui: bag holds %d things, %d slots made", self._list.numItems, self._list.madeItems))
end

return BagWindow
