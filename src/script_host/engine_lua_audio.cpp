// AudioSource for the scripts: a clip played, looped, paused and stopped on a scene object.
//
//   local source = go:AddComponent(AudioSource)
//   source.clip = GF.Resource.ResourceManager.LoadUISound("Sound/click")
//   source.loop = true
//   source:Play()

#include "gflua/gflua.h"
#include "scenix/audio_source.h"
#include "script_host/engine_lua.h"

namespace GF {

// Exposes a sound player as a component: scripts set its fields, then drive it with Play, Pause,
// UnPause and Stop. Settings are plain members written directly, while the playing state goes
// through functions of AudioSource.
void BindEngineAudio(gflua::Env& env) {
  using scenix::AudioSource;
  // time has a setter, so a script can seek, but isPlaying can only be read and changes through
  // the methods. After Pause, continue with UnPause, since Play starts from the beginning again.
  env.Class<AudioSource>("AudioSource")
      .Base<scenix::MonoBehaviour>()
      .Field("clip", &AudioSource::clip, "the clip it plays")
      .Field("volume", &AudioSource::volume, "the loudness, 0..1")
      .Field("pitch", &AudioSource::pitch, "the playing speed (1: as recorded)")
      .Field("loop", &AudioSource::loop, "whether the clip starts over at its end")
      .Field("mute", &AudioSource::mute, "whether it is silenced (it keeps playing)")
      .Field("playOnAwake", &AudioSource::playOnAwake, "whether the clip starts when the source is enabled")
      .Property("isPlaying", &AudioSource::isPlaying, "whether the clip is playing (not paused or stopped)")
      .Property("time", &AudioSource::time, &AudioSource::set_time, "seconds into the clip")
      .Method("Play", &AudioSource::Play, "plays the clip from its beginning")
      .Method("Stop", &AudioSource::Stop, "stops and goes back to the beginning")
      .Method("Pause", &AudioSource::Pause, "holds the clip where it is")
      .Method("UnPause", &AudioSource::UnPause, "goes on from where it was paused");
}

}  // namespace GF
