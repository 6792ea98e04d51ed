// Legacy animation for the scripts.
//
// Animation (a Behaviour): clip, playAutomatically, wrapMode; Play([name]) -> boolean, Stop([name]),
//   IsPlaying(name), isPlaying, AddClip(clip, name), RemoveClip(name), GetClipCount(), GetState(name),
//   states (array of AnimationState)
// AnimationState: name, clip, time, speed, weight, enabled, wrapMode, length, normalizedTime
// WrapMode: Default, Once, Loop, PingPong, ClampForever
//
//   local anim = go:GetComponent("Animation")
//   anim:GetState("attack").speed = 2
//   anim:Play("attack")

#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "scenix/animation.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

using scenix::Animation;
using scenix::AnimationState;

bool Play(Animation& anim, std::optional<std::string> name) { return name ? anim.Play(*name) : anim.Play(); }

void Stop(Animation& anim, std::optional<std::string> name) {
  if (name) {
    anim.Stop(*name);
  } else {
    anim.Stop();
  }
}

}  // namespace

void BindEngineAnimation(gflua::Env& env) {
  using scenix::WrapMode;
  env.Enum<WrapMode>("WrapMode", {{"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}});
  env.Class<AnimationState>("AnimationState")
      .Field("name", &AnimationState::name)
      .Field("clip", &AnimationState::clip)
      .Field("time", &AnimationState::time)
      .Field("speed", &AnimationState::speed)
      .Field("weight", &AnimationState::weight)
      .Field("enabled", &AnimationState::enabled)
      .Field("wrapMode", &AnimationState::wrapMode)
      .Property("length", &AnimationState::length)
      .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::set_normalizedTime);
  env.Class<Animation>("Animation")
      .Base<scenix::MonoBehaviour>()
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("wrapMode", &Animation::wrapMode)
      .Method("Play", &Play)
      .Method("Stop", &Stop)
      .Method("IsPlaying", &Animation::IsPlaying)
      .Property("isPlaying", &Animation::isPlaying)
      .Method("AddClip", &Animation::AddClip)
      .Method("RemoveClip", &Animation::RemoveClip)
      .Method("GetClipCount", &Animation::GetClipCount)
      .Method("GetState", &Animation::GetState)
      .Property("states", [](const Animation& anim) { return anim.states(); });
}

}  // namespace GF
