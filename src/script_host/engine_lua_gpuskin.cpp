// The GPU-skinning player and the baked animation records for the scripts.
//
// GPUSkinningPlayerMono (a MonoBehaviour): anim, defaultPlayingClip, Player (read) -> GPUSkinningPlayer|nil
// GPUSkinningPlayer: Play(clipName [, restart]), Stop(), isPlaying, playingClipName, time, frameIndex,
//   SetColor(color, strength), ResetColor(), isTinted, sortingOrder (read/write),
//   onAnimEvent = function(eventId) ... end
// GPUSkinningAnimation: guid, rootBoneIndex, textureWidth, textureHeight, sphereRadius, bones, clips
// GPUSkinningBone: name, guid, parentBoneIndex, childrenBonesIndices, isExposed
// GPUSkinningClip: name, length, fps, wrapMode, pixelSegmentation, rootMotionEnabled,
//   individualDifferenceEnabled, frameCount, events; GPUSkinningAnimEvent: frameIndex, eventId, CompareTo(other)
// Enumerations GPUSkinningWrapMode, GPUSkinningQuality, GPUSkinningShaderType, GPUSKinningCullingMode
//
//   local player = unit:GetComponent(GPUSkinningPlayerMono).Player
//   player.onAnimEvent = function(id) print("event", id) end
//   player:Play("attack", true)

#include <optional>
#include <string>

#include "gpuskin/gpu_skinning_player.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {
namespace {

using namespace gpuskin;

void BindRecords(gflua::Env& env) {
  env.Enum<GPUSkinningWrapMode>("GPUSkinningWrapMode", {{"Once", 0}, {"Loop", 1}});
  env.Enum<GPUSkinningQuality>("GPUSkinningQuality", {{"Bone1", 0}, {"Bone2", 1}, {"Bone4", 2}});
  env.Enum<GPUSkinningShaderType>("GPUSkinningShaderType", {{"Unlit", 0}, {"UnlitTint", 1}});
  env.Enum<GPUSKinningCullingMode>("GPUSKinningCullingMode",
                                   {{"AlwaysAnimate", 0}, {"CullUpdateTransforms", 1}, {"CullCompletely", 2}});
  env.Class<GPUSkinningAnimEvent>("GPUSkinningAnimEvent")
      .Field("frameIndex", &GPUSkinningAnimEvent::frameIndex)
      .Field("eventId", &GPUSkinningAnimEvent::eventId)
      .Method("CompareTo", &GPUSkinningAnimEvent::CompareTo);
  env.Class<GPUSkinningBone>("GPUSkinningBone")
      .Field("name", &GPUSkinningBone::name)
      .Field("guid", &GPUSkinningBone::guid)
      .Field("parentBoneIndex", &GPUSkinningBone::parentBoneIndex)
      .Field("childrenBonesIndices", &GPUSkinningBone::childrenBonesIndices)
      .Field("isExposed", &GPUSkinningBone::isExposed);
  env.Class<GPUSkinningClip>("GPUSkinningClip")
      .Field("name", &GPUSkinningClip::name)
      .Field("length", &GPUSkinningClip::length)
      .Field("fps", &GPUSkinningClip::fps)
      .Field("wrapMode", &GPUSkinningClip::wrapMode)
      .Field("pixelSegmentation", &GPUSkinningClip::pixelSegmentation)
      .Field("rootMotionEnabled", &GPUSkinningClip::rootMotionEnabled)
      .Field("individualDifferenceEnabled", &GPUSkinningClip::individualDifferenceEnabled)
      .Property("frameCount", [](const GPUSkinningClip& c) { return static_cast<int>(c.frames.size()); })
      .Field("events", &GPUSkinningClip::events);
  env.Class<GPUSkinningAnimation>("GPUSkinningAnimation")
      .Base<scenix::Object>()
      .Field("guid", &GPUSkinningAnimation::guid)
      .Field("rootBoneIndex", &GPUSkinningAnimation::rootBoneIndex)
      .Field("textureWidth", &GPUSkinningAnimation::textureWidth)
      .Field("textureHeight", &GPUSkinningAnimation::textureHeight)
      .Field("sphereRadius", &GPUSkinningAnimation::sphereRadius)
      .Field("lodDistances", &GPUSkinningAnimation::lodDistances)
      .Field("bones", &GPUSkinningAnimation::bones)
      .Field("clips", &GPUSkinningAnimation::clips);
}

void BindPlayer(gflua::Env& env) {
  env.Class<GPUSkinningPlayer>("GPUSkinningPlayer")
      .Method("Play", [](GPUSkinningPlayer& p, const std::string& clip,
                         std::optional<bool> restart) { p.Play(clip, restart.value_or(false)); })
      .Method("Stop", &GPUSkinningPlayer::Stop)
      .Property("isPlaying", &GPUSkinningPlayer::isPlaying)
      .Property("playingClipName", [](const GPUSkinningPlayer& p) { return p.playingClipName(); })
      .Property("time", &GPUSkinningPlayer::time)
      .Property("frameIndex", &GPUSkinningPlayer::frameIndex)
      .Method("SetColor", &GPUSkinningPlayer::SetColor)
      .Method("ResetColor", &GPUSkinningPlayer::ResetColor)
      .Property("isTinted", &GPUSkinningPlayer::isTinted)
      .Property("sortingOrder", &GPUSkinningPlayer::sortingOrder, &GPUSkinningPlayer::set_sortingOrder)
      .Property("anim", [](const GPUSkinningPlayer& p) { return p.anim(); })
      .Property(
          "onAnimEvent", [](const GPUSkinningPlayer& p) { return static_cast<bool>(p.onAnimEvent); },
          [](GPUSkinningPlayer& p, GPUSkinningPlayer::EventListener listener) { p.onAnimEvent = std::move(listener); });
  env.Class<GPUSkinningPlayerMono>("GPUSkinningPlayerMono")
      .Base<scenix::MonoBehaviour>()
      .Field("anim", &GPUSkinningPlayerMono::anim)
      .Field("defaultPlayingClip", &GPUSkinningPlayerMono::defaultPlayingClip)
      .Property("Player", [](GPUSkinningPlayerMono& m) { return m.Player(); });
}

}  // namespace

void BindEngineGpuSkin(gflua::Env& env) {
  BindRecords(env);
  BindPlayer(env);
}

}  // namespace GF
