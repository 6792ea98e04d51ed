// Asset objects scripts receive from loads (all are Objects):
//
// AudioClip: clip.length (seconds), clip.frequency, clip.channels, clip.samples
// Texture:   texture.width, texture.height (the PNG's size)
//
//   local clip = GF.Resource.ResourceManager.LoadUISound("Sound/click")
//   Debug.Log(clip.length)

#include "gflua/gflua.h"
#include "scenix/asset_types.h"
#include "script_host/engine_lua.h"

namespace GF {

void BindEngineAssets(gflua::Env& env) {
  using scenix::Object;
  env.Class<scenix::AudioClip>("AudioClip")
      .Base<Object>()
      .Field("length", &scenix::AudioClip::length)
      .Field("frequency", &scenix::AudioClip::frequency)
      .Field("channels", &scenix::AudioClip::channels)
      .Property("samples", &scenix::AudioClip::samples);
  env.Class<scenix::Texture>("Texture")
      .Base<Object>()
      .Property("width", [](const scenix::Texture& texture) { return texture.width; })
      .Property("height", [](const scenix::Texture& texture) { return texture.height; });
}

}  // namespace GF
