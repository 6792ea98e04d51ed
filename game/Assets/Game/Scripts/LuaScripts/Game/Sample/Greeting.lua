-- The greeting as the game ships it. Local/Sample/Greeting.lua overrides this file on a developer's
-- machine (the Local root wins over the Game root), so this text is not what the sample prints.
local Greeting = {}

function Greeting.Text()
  return "greetings from the Game root"
end

return Greeting
