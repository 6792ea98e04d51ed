-- The game's sound manager. Every one-shot UI sound (a button's click) reaches its PlayOneShotSound:
-- the window manager uses a global SoundManager table when there is one, else this module's New().
-- The headless host has no audio output, so the sample only logs what would play.
local SoundManager = {}
SoundManager.__index = SoundManager

function SoundManager.New()
  return setmetatable({ played = 0 }, SoundManager)
end

function SoundManager:PlayOneShotSound(clip, volumeScale)
  self.played = self.played + 1
  Debug.Log(string.format("sound: %s (%.2f s) at volume %.1f", clip.name, clip.length, volumeScale))
end

return SoundManager
