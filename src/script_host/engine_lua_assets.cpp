// Asset objects scripts receive from loads (all are Objects), and AssetType, the kinds a loader is
// asked for:
//
//   local clip = GF.Resource.ResourceManager.LoadUISound("Sound/click")
//   Debug.Log(clip.length)

#include "gflua/gflua.h"
#include "scenix/asset_types.h"
#include "script_host/engine_lua.h"

namespace GF {

// Registers the classes of loaded assets, so that scripts can read their measures, and the
// AssetType names that tell a loader what to fetch. AudioClip and Texture both name Object as
// their base, which has to be bound before this runs.
void BindEngineAssets(gflua::Env& env) {
  using scenix::Object;
  env.Class<scenix::AudioClip>("AudioClip")
      .Base<Object>()
      .Field("length", &scenix::AudioClip::length, "the length in seconds")
      .Field("frequency", &scenix::AudioClip::frequency, "samples per second")
      .Field("channels", &scenix::AudioClip::channels, "the number of channels")
      .Property("samples", &scenix::AudioClip::samples, "the number of samples");
  // The size goes through getter lambdas with no setter, unlike the plain fields of AudioClip, so
  // scripts have no way here to make width and height disagree with the texture.
  env.Class<scenix::Texture>("Texture")
      .Base<Object>()
      .Property("width", [](const scenix::Texture& texture) { return texture.width; }, "the width in pixels")
      .Property("height", [](const scenix::Texture& texture) { return texture.height; }, "the height in pixels");
  using scenix::AssetType;
  // Each name is tied to its enumerator, so reordering scenix::AssetType does no harm, but a new
  // kind stays unnamed in Lua until it is added.
  env.Enum<AssetType>("AssetType", {{"TextAsset", AssetType::TextAsset},
                                    {"SpriteAtlas", AssetType::SpriteAtlas},
                                    {"Sprite", AssetType::Sprite},
                                    {"AudioClip", AssetType::AudioClip},
                                    {"Font", AssetType::Font},
                                    {"Material", AssetType::Material},
                                    {"ObjectTemplate", AssetType::ObjectTemplate},
                                    {"Scene", AssetType::Scene},
                                    {"UIPackage", AssetType::UIPackage},
                                    {"Manifest", AssetType::Manifest},
                                    {"Texture", AssetType::Texture},
                                    {"SkinningAnimation", AssetType::SkinningAnimation}});
}

}  // namespace GF
