-- Hot update before play: `gfhost run --update-server URL` points the run at an update server (a folder
-- laid out by `gfhost publish` and served by any static HTTP server). FetchLatest reads the server's
-- newest version (for a game with "updatePublicKey", the signed latest pointer, verified and never older
-- than one seen before); when that is a hot update from the local files, HotUpdate.GameVersion.Update
-- downloads what differs, writes version.txt last and calls GlobalFinishHotUpdate, which restarts Lua on
-- the new scripts (see Bootstrap). Otherwise the game goes on with the files it has.
local UpdateScene = {}

local function Play(onCurrent, text)
  Debug.Log("update: " .. text)
  onCurrent()
end

function UpdateScene.Run(server, onCurrent)
  HotUpdate.GameVersion.FetchLatest(server, function(err, newest)
    local localVersion = HotUpdate.Version.GetLocalVersion()
    if err ~= "" then
      return Play(onCurrent, string.format("no version information (%s); playing %s", err, localVersion.String))
    end
    local target = HotUpdate.Version(newest)
    if not HotUpdate.Version.NeedUpdate(localVersion, target) then
      return Play(onCurrent, string.format("%s is current (the server has %s)", localVersion.String, target.String))
    end
    Debug.Log(string.format("update: %s -> %s", localVersion.String, target.String))
    HotUpdate.GameVersion.Update(target.String, server, function(text)
      Debug.Log("update: " .. text:match("[^\n]*"))  -- the first line: some texts carry a whole list
    end)
  end)
end

return UpdateScene
