-- The bag slot widget's script half. PaneUtils.SetExtension registers it for the item ui://Bag/BagSlot:
-- every slot the toolkit makes then asks Extend for its instance table, binds the slot's "_" children
-- into it and calls Ctor with the slot.
local BagSlot = {}
BagSlot.__index = BagSlot

function BagSlot.Extend(component, url)
  return setmetatable({ component = component, url = url }, BagSlot)
end

function BagSlot.Ctor(component) end

-- The bag's grid reuses slots while it scrolls: Show fills one for whatever thing it shows now.
function BagSlot:Show(thing)
  self._txtName.text = thing.name
  self._txtCount.text = tostring(thing.count)
  self.thing = thing
end

return BagSlot
