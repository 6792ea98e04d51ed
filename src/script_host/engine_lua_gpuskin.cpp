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
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using namespace gpuskin;

// Binds the enumerations and the plain data records of a baked animation. The records nest: an
// animation holds bones and clips, and a clip holds events. Apart from frameCount and CompareTo,
// the members are bound straight to the C++ data, with no code run when one is read or written.
void BindRecords(gflua::Env& env) {
  env.Enum<GPUSkinningWrapMode>("GPUSkinningWrapMode", {{"Once", 0}, {"Loop", 1}});
  // The values are positions in the enumeration, not bone counts: Bone4 is 2, not 4. Like the
  // other tables here they are literals, so they must be kept in step with the C++ enumerators by
  // hand.
  env.Enum<GPUSkinningQuality>("GPUSkinningQuality", {{"Bone1", 0}, {"Bone2", 1}, {"Bone4", 2}});
  env.Enum<GPUSkinningShaderType>("GPUSkinningShaderType", {{"Unlit", 0}, {"UnlitTint", 1}});
  // The capital K in the name is part of what scripts spell, and it differs from the three
  // enumerations above. Correcting it on this side alone would leave those scripts with a nil
  // global.
  env.Enum<GPUSKinningCullingMode>("GPUSKinningCullingMode",
                                   {{"AlwaysAnimate", 0}, {"CullUpdateTransforms", 1}, {"CullCompletely", 2}});
  // An event carries a frame number and an id and no function. The id is what a player's
  // onAnimEvent listener receives, so scripts tell events apart by it.
  env.Class<GPUSkinningAnimEvent>("GPUSkinningAnimEvent")
      .Field("frameIndex", &GPUSkinningAnimEvent::frameIndex, "the frame the event fires at")
      .Field("eventId", &GPUSkinningAnimEvent::eventId, "the event's id")
      .Method("CompareTo", &GPUSkinningAnimEvent::CompareTo, "other -> integer  orders events by frame");
  // Bones refer to one another by index, not by reference. Reordering or removing entries in a
  // bone list therefore means renumbering parentBoneIndex and childrenBonesIndices too.
  env.Class<GPUSkinningBone>("GPUSkinningBone")
      .Field("name", &GPUSkinningBone::name, "the bone's name")
      .Field("guid", &GPUSkinningBone::guid, "the bone's id")
      .Field("parentBoneIndex", &GPUSkinningBone::parentBoneIndex, "the parent bone's index")
      .Field("childrenBonesIndices", &GPUSkinningBone::childrenBonesIndices, "the child bones' indices")
      .Field("isExposed", &GPUSkinningBone::isExposed, "whether the bone is exposed");
  // frameCount is worked out from the size of the clip's frames at each read and has no setter,
  // and the frames themselves are not exposed. It is independent of the stored length and fps, so
  // changing either of those leaves the count as it was.
  env.Class<GPUSkinningClip>("GPUSkinningClip")
      .Field("name", &GPUSkinningClip::name, "the clip's name")
      .Field("length", &GPUSkinningClip::length, "the length in seconds")
      .Field("fps", &GPUSkinningClip::fps, "frames per second")
      .Field("wrapMode", &GPUSkinningClip::wrapMode, "how the clip wraps")
      .Field("pixelSegmentation", &GPUSkinningClip::pixelSegmentation, "where the clip starts in the texture")
      .Field("rootMotionEnabled", &GPUSkinningClip::rootMotionEnabled, "whether root motion moves the node")
      .Field("individualDifferenceEnabled", &GPUSkinningClip::individualDifferenceEnabled, "whether instances vary")
      .Property("frameCount", [](const GPUSkinningClip& c) { return static_cast<int>(c.frames.size()); },
          "the number of frames")
      .Field("events", &GPUSkinningClip::events, "the clip's events");
  // Of the records bound here this is the one with scenix::Object as its base, so the members of
  // Object, such as name and GetInstanceID, work on it. Bones, clips and events are bound without
  // a base and do not have them.
  env.Class<GPUSkinningAnimation>("GPUSkinningAnimation")
      .Base<scenix::Object>()
      .Field("guid", &GPUSkinningAnimation::guid, "the animation's id")
      .Field("rootBoneIndex", &GPUSkinningAnimation::rootBoneIndex, "the root bone's index")
      .Field("textureWidth", &GPUSkinningAnimation::textureWidth, "the texture width")
      .Field("textureHeight", &GPUSkinningAnimation::textureHeight, "the texture height")
      .Field("sphereRadius", &GPUSkinningAnimation::sphereRadius, "the bounding sphere's radius")
      .Field("lodDistances", &GPUSkinningAnimation::lodDistances, "distances of the levels of detail")
      .Field("bones", &GPUSkinningAnimation::bones, "the bones")
      .Field("clips", &GPUSkinningAnimation::clips, "the clips");
}

// Binds the player and the component that carries it. No constructor or factory is given for
// GPUSkinningPlayer, so a script gets one from the Player property of a GPUSkinningPlayerMono and
// then drives it directly.
void BindPlayer(gflua::Env& env) {
  // Play without its second argument passes restart as false, so a script that wants an attack to
  // begin again while it is already playing has to say Play("attack", true). onAnimEvent is a
  // single slot: assigning a function replaces the one before it, so two scripts that both want
  // events must share one listener. Its getter returns a copy of the stored function.
  env.Class<GPUSkinningPlayer>("GPUSkinningPlayer")
      .Method("Play", [](GPUSkinningPlayer& p, const std::string& clip,
                         std::optional<bool> restart) { p.Play(clip, restart.value_or(false)); },
          "clip [, restart]  plays a clip")
      .Method("Stop", &GPUSkinningPlayer::Stop, "stops playing")
      .Property("isPlaying", &GPUSkinningPlayer::isPlaying, "whether a clip plays")
      .Property("playingClipName", [](const GPUSkinningPlayer& p) { return p.playingClipName(); }, "the clip playing")
      .Property("time", &GPUSkinningPlayer::time, "the playing time")
      .Property("frameIndex", &GPUSkinningPlayer::frameIndex, "the current frame")
      .Method("SetColor", &GPUSkinningPlayer::SetColor, "color, strength  tints the model")
      .Method("ResetColor", &GPUSkinningPlayer::ResetColor, "removes the tint")
      .Property("isTinted", &GPUSkinningPlayer::isTinted, "whether a tint is on")
      .Property("sortingOrder", &GPUSkinningPlayer::sortingOrder, &GPUSkinningPlayer::set_sortingOrder,
          "the drawing order")
      .Property("anim", [](const GPUSkinningPlayer& p) { return p.anim(); }, "the baked animation")
      .Property(
          "onAnimEvent", [](const GPUSkinningPlayer& p) { return p.onAnimEvent; },
          [](GPUSkinningPlayer& p, GPUSkinningPlayer::EventListener listener) { p.onAnimEvent = std::move(listener); },
          "function(eventId) called for each event of the playing clip that the frames pass; nil for none");
  // Player can be nil, so a script should check it before calling through it. The property has no
  // setter; the component decides which player it holds.
  ComponentFace<GPUSkinningPlayerMono>(env)
      .Property("Player", [](GPUSkinningPlayerMono& m) { return m.Player(); }, "the player");
}

}  // namespace

// Entry point for these bindings. The records go first, so the animation class that a player's
// anim property returns is already registered when the player is bound.
void BindEngineGpuSkin(gflua::Env& env) {
  BindRecords(env);
  BindPlayer(env);
}

}  // namespace GF
