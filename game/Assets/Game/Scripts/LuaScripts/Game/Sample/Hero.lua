-- A class module: the host calls Hero.New(target) to make the Lua half of a host object.
local Class = require "Core.Class"   -- Engine root

local Hero = Class("Hero")

function Hero:Ctor(target)
  self.gameObject = target
  self.title = "the sample hero"
end

function Hero:Introduce()
  local position = self.gameObject.transform.position
  return string.format("%s is %s, standing at %s", self.gameObject.name, self.title, tostring(position))
end

return Hero
