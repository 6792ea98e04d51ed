// Legacy animation for the scripts.
//
//   local anim = go:GetComponent("Animation")
//   anim:GetState("attack").speed = 2
//   anim:Play("attack")

#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "scenix/animation.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"

namespace GF {
namespace {

using scenix::Animation;
using scenix::AnimationState;

// A missing name and an empty one differ: no name calls Play() for the default clip, while "" is
// passed on as a name. Stop splits the same way, and BindEngineAnimation binds both wrappers in
// place of the member functions so that the name can be left out in Lua.
bool Play(Animation& anim, std::optional<std::string> name) { return name ? anim.Play(*name) : anim.Play(); }

// Without a name this stops every clip, so a script that means one clip must not pass a nil name
// by accident.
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
      .Field("name", &AnimationState::name, "the state's name")
      .Field("clip", &AnimationState::clip, "the state's clip")
      .Field("time", &AnimationState::time, "the playing time in seconds")
      .Field("speed", &AnimationState::speed, "the playing speed")
      .Field("weight", &AnimationState::weight, "the blend weight")
      .Field("enabled", &AnimationState::enabled, "whether the state plays")
      .Field("wrapMode", &AnimationState::wrapMode, "how the state wraps at its end")
      .Property("length", &AnimationState::length, "the clip's length in seconds")
      .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::set_normalizedTime,
          "the playing time as a fraction of the length");
  ComponentFace<Animation>(env)
      .Field("wrapMode", &Animation::wrapMode, "how clips wrap at their end")
      .Method("Play", &Play, "[name] -> boolean  plays a clip (the default one without a name)")
      .Method("Stop", &Stop, "[name]  stops one clip, or all")
      .Method("IsPlaying", &Animation::IsPlaying, "name -> boolean  whether a clip plays")
      .Property("isPlaying", &Animation::isPlaying, "whether any clip plays")
      .Method("AddClip", &Animation::AddClip, "[clip], name  adds a clip under a name")
      .Method("RemoveClip", &Animation::RemoveClip, "name  removes a clip")
      .Method("GetClipCount", &Animation::GetClipCount, "-> integer  the number of clips")
      .Method("GetState", &Animation::GetState, "name -> AnimationState  the state of a clip")
      .Property("states", [](const Animation& anim) { return anim.states(); }, "every state");
}

}  // namespace GF
