-- The login window (package Login, item LoginWindow): its module path is Game/UI/<package>/<window>.
-- The player types a name into _inputName and taps "Log in" (or presses Return): the bag opens.
local LoginWindow = require("UI.UIWindow").Extend("LoginWindow")

function LoginWindow:OnInit()
  if self.wired then return end  -- OnInit runs at every show; wire the button once
  self.wired = true
  self._btnLogin:OnClick(function() self:OnLogin() end)
  self._inputName:OnSubmit(function() self:OnLogin() end)
  self._inputName:OnChanged(function(context)
    self._txtAccount.text = "Playing as " .. context.data
    Debug.Log("ui: the name reads " .. context.data)
  end)
end

-- Shown with the account name: GF.Resource.UI.PaneManager.Show("Login", "LoginWindow", account).
function LoginWindow:OnShow(account)
  self.account = account
  self._txtAccount.text = account
  Debug.Log(string.format("ui: login as %s, button '%s'", account, self._btnLogin.text))
  -- The package's "open" transition fades the window in and slides the button up.
  local content = self.window:GetContentPane()
  content:GetTransition("open"):Play(content, function() Debug.Log("ui: the login window is open") end)
end

function LoginWindow:OnLogin()
  local name = self._inputName.text ~= "" and self._inputName.text or self.account
  Debug.Log("ui: " .. name .. " logs in")
  local bag = GF.Resource.UI.PaneManager.Show("Bag", "BagWindow", { "sword", "potion", "key" })
  bag:GetContentPane():SetPosition(268, 40)
end

return LoginWindow
