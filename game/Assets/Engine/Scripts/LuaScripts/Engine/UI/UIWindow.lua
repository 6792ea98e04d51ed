-- UIWindow: the base class of the game's windows. UIWindow.Extend(name) makes a window class; the
-- window manager (GF.Resource.UI.PaneManager) runs its New(window) when the window is first shown and
-- then calls, on the instance, OnInit and OnShow at every show, OnClose at every close and OnRelease
-- once when the window is disposed. Each runs here first and then on the class when it overrides it,
-- so a class never calls the base itself. The layout's children named "_..." are fields of the
-- instance from OnInit on (self._btnLogin).
local UIWindow = {}

function UIWindow.Extend(name)
  local class = setmetatable({ __name = name }, { __index = UIWindow })
  class.__index = class
  -- The instance keeps its base as _super: the window manager looks the base's functions up there.
  function class.New(window)
    return setmetatable({ window = window, _super = UIWindow }, class)
  end
  return class
end

function UIWindow:OnInit() end
function UIWindow:OnShow() Debug.Log("ui: " .. self.__name .. " shown") end
function UIWindow:OnClose() Debug.Log("ui: " .. self.__name .. " closed") end
function UIWindow:OnRelease() Debug.Log("ui: " .. self.__name .. " released") end

-- Called with the window's content component when it is disposed, after OnRelease.
function UIWindow.Dtor(component) end

return UIWindow
