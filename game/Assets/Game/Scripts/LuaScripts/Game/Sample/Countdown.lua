-- A routine as a step-sequence table, the shape GF.CoUtil.StartCoroutine takes:
--   MoveNext(self) runs one step and answers whether there is another,
--   Current says what the next step waits for (here: WaitForSeconds), Reset(self) starts over.
local Countdown = {}
Countdown.__index = Countdown

function Countdown.New(from, onTick)
  return setmetatable({ from = from, left = from, onTick = onTick, Current = nil }, Countdown)
end

function Countdown:MoveNext()
  if self.left < 0 then return false end
  self.onTick(self.left)
  self.left = self.left - 1
  self.Current = WaitForSeconds(1)
  return true
end

function Countdown:Reset()
  self.left = self.from
end

return Countdown
