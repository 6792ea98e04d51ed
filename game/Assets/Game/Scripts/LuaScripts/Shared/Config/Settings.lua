-- Settings shared by every script, read from a shared JSON file (Shared/Data/settings.json) with the
-- built-in cjson module.
local cjson = require "cjson"

local text = GF.Resource.ResourceManager.LoadSharedText("Data/settings.json")
assert(text, "Data/settings.json is missing from the Shared root")

return cjson.decode(text)
