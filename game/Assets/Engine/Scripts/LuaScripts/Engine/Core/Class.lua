-- Class(name): a minimal class for modules the host instantiates. Class.New(target) makes an
-- instance and runs its Ctor(target); methods are looked up in the class.
local function Class(name)
  local class = { __name = name }
  class.__index = class

  function class.New(target)
    local instance = setmetatable({}, class)
    if instance.Ctor then instance:Ctor(target) end
    return instance
  end

  return class
end

return Class
