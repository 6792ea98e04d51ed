-- A developer's local override of Game/Sample/Greeting.lua: same module name, later root.
local Greeting = {}

function Greeting.Text()
  return "greetings from the Local root, which overrides the Game root"
end

return Greeting
