// AudioSource for the scripts: a clip played, looped, paused and stopped on a scene object.
//
//   local source = go:AddComponent(AudioSource)
//   source.clip = GF.Resource.ResourceManager.LoadUISound("Sound/click")
//   source.loop = true
//   source:Play()

#include "gflua/gflua.h"
#include "scenix/audio_source.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"

namespace GF {

void BindEngineAudio(gflua::Env& env) {
  using scenix::AudioSource;
  ComponentFace<AudioSource>(env)
      .Field("clip", &AudioSource::clip, "the clip it plays")
      .Property("isPlaying", &AudioSource::isPlaying, "whether the clip is playing (not paused or stopped)")
      .Property("time", &AudioSource::time, &AudioSource::set_time, "seconds into the clip")
      .Method("Play", &AudioSource::Play, "plays the clip from its beginning")
      .Method("Stop", &AudioSource::Stop, "stops and goes back to the beginning")
      .Method("Pause", &AudioSource::Pause, "holds the clip where it is")
      .Method("UnPause", &AudioSource::UnPause, "goes on from where it was paused");
}

}  // namespace GF
