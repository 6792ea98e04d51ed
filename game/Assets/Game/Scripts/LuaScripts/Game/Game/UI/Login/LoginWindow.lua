-- The login window (package Login, item LoginWindow): its module path is Game/UI/<package>/<window>.
local LoginWindow = require("UI.UIWindow").Extend("LoginWindow")

function LoginWindow:OnInit()
  if self.wired then return end  -- OnInit runs at every show; wire the button once
  self.wired = true
  self._btnLogin:OnClick(function() self:OnLogin() end)
end

-- Shown with the account name: GF.Resource.UI.PaneManager.Show("Login", "LoginWindow", account).
function LoginWindow:OnShow(account)
  self.account = account
  self._txtAccount.text = account
  Debug.Log(string.format("ui: login as %s, button '%s'", account, self._btnLogin.text))
end

function LoginWindow:OnLogin()
  Debug.Log("ui: " .. self.account .. " logs in")
  GF.Resource.UI.PaneManager.Show("Bag", "BagWindow", { "sword", "potion", "key" })
end

return LoginWindow
