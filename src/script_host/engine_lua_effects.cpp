// Particle systems, lights and animators for the scripts.
//
//   local ps = go:GetComponent(ParticleSystem)
//   ps:Stop(true, ParticleSystemStopBehavior.StopEmittingAndClear)

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "scenix/animator.h"
#include "scenix/light.h"
#include "scenix/particle_system.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::ParticleSystem;

// Commands go through small lambdas because the C++ methods take plain values while a script may
// leave trailing arguments out. std::optional tells a missing argument from an explicit false, and
// value_or fills in the default: ps:Play() reaches Play(true), ps:Play(false) reaches Play(false).
// The state properties are given a getter and no setter, so scripts change the state through the
// methods.
void BindParticles(gflua::Env& env) {
  using Stop = scenix::ParticleSystemStopBehavior;
  // The numbers are cast from the C++ enumerators, so renumbering the C++ enumeration needs no
  // change here. The quoted names are what scripts spell, and renaming one breaks them.
  env.Enum<Stop>("ParticleSystemStopBehavior",
                 {{"StopEmittingAndClear", static_cast<int>(Stop::StopEmittingAndClear)},
                  {"StopEmitting", static_cast<int>(Stop::StopEmitting)}});
  ComponentFace<ParticleSystem>(env)
      .Method("Play", [](ParticleSystem& ps, std::optional<bool> children) { ps.Play(children.value_or(true)); },
          "[withChildren]  starts emitting")
      .Method("Stop",
              [](ParticleSystem& ps, std::optional<bool> children, std::optional<Stop> behavior) {
                // A bare ps:Stop() becomes Stop(true, StopEmitting), which leaves the particles
                // already in the air. A script that wants them gone at once passes
                // StopEmittingAndClear as the second argument, after withChildren.
                ps.Stop(children.value_or(true), behavior.value_or(Stop::StopEmitting));
              }, "[withChildren [, stopBehavior]]  stops emitting")
      .Method("Pause", [](ParticleSystem& ps, std::optional<bool> children) { ps.Pause(children.value_or(true)); },
          "[withChildren]  pauses")
      .Method("Clear", [](ParticleSystem& ps, std::optional<bool> children) { ps.Clear(children.value_or(true)); },
          "[withChildren]  removes every particle")
      .Method("Simulate",
              [](ParticleSystem& ps, float t, std::optional<bool> children, std::optional<bool> restart,
                 std::optional<bool> fixedTimeStep) {
                // All three flags default to true, restart among them, so repeated short calls do
                // not add up: ps:Simulate(0.5) sends Simulate(0.5, true, true, true) each time. To
                // step on from the present state a script passes restart as false, as in
                // ps:Simulate(0.5, true, false).
                ps.Simulate(t, children.value_or(true), restart.value_or(true), fixedTimeStep.value_or(true));
              }, "t [, withChildren [, restart [, fixedTimeStep]]]  advances the simulation")
      .Method("IsAlive",
              [](const ParticleSystem& ps, std::optional<bool> children) { return ps.IsAlive(children.value_or(true)); },
          "[withChildren] -> boolean  whether particles live or will be emitted")
      .Property("isPlaying", &ParticleSystem::isPlaying, "whether it plays")
      .Property("isPaused", &ParticleSystem::isPaused, "whether it is paused")
      .Property("isStopped", &ParticleSystem::isStopped, "whether it is stopped")
      .Property("isEmitting", &ParticleSystem::isEmitting, "whether it emits")
      .Property("time", &ParticleSystem::time, "the playing time");
}

void BindLight(gflua::Env& env) {
  using scenix::Light;
  // These numbers are literals, unlike the casts used for ParticleSystemStopBehavior. If the order
  // of the C++ enumerators changes, this table has to change with it, or LightType.Point would go
  // on sending 2 for whatever then holds that number. The same goes for LightShadows below.
  env.Enum<scenix::LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
  env.Enum<scenix::LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
  // No member is chained on, so this call adds nothing beyond what ComponentFace itself registers
  // for the type.
  ComponentFace<Light>(env);
}

// Binds the clip and the two controller classes that an animator plays from. The override
// controller names RuntimeAnimatorController as its base, so it also has animationClips and can
// stand wherever a script hands over a controller.
void BindAnimationAssets(gflua::Env& env) {
  using scenix::AnimationClip;
  using scenix::AnimatorOverrideController;
  using scenix::RuntimeAnimatorController;
  env.Class<AnimationClip>("AnimationClip")
      .Base<scenix::Object>()
      .Constructor<>("-> AnimationClip  a new empty clip")
      .Field("length", &AnimationClip::length, "the length in seconds")
      .Field("frameRate", &AnimationClip::frameRate, "frames per second")
      .Field("isLooping", &AnimationClip::isLooping, "whether the clip loops");
  // No constructor or factory is chained here, unlike the clip above and the override below, and
  // the clip list has a getter without a setter.
  env.Class<RuntimeAnimatorController>("RuntimeAnimatorController")
      .Base<scenix::Object>()
      .Property("animationClips", &RuntimeAnimatorController::animationClips, "the clips the controller uses");
  // Get and Set address a clip by the name of the one being replaced, not by the name of its
  // replacement. After Set("walk", limp) a script still asks for Get("walk").
  env.Class<AnimatorOverrideController>("AnimatorOverrideController")
      .Base<RuntimeAnimatorController>()
      .Factory([](const std::shared_ptr<RuntimeAnimatorController>& base) {
        auto controller = std::make_shared<AnimatorOverrideController>();
        // The base is stored in the same member that scripts reach as runtimeAnimatorController,
        // so passing it to the constructor and assigning it afterwards come to the same thing.
        controller->runtimeAnimatorController = base;
        return controller;
      }, "[base]  an override of a controller")
      .Field("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController,
          "the controller it overrides")
      .Method("Get", &AnimatorOverrideController::Get, "name -> AnimationClip  the clip standing in for a named one")
      .Method("Set", &AnimatorOverrideController::Set,
          "name [, clip] -> boolean  replaces a named clip (nil restores it)")
      .Property("overridesCount", &AnimatorOverrideController::overridesCount, "the number of overrides");
}

// Binds the state record first and then the animator, whose GetCurrentAnimatorStateInfo hands that
// record to scripts. Parameters are addressed by name, so a script can ask HasParameter before it
// reads or sets one.
void BindAnimator(gflua::Env& env) {
  using scenix::Animator;
  using scenix::AnimatorStateInfo;
  // The values are exposed through getters alone, so a script reads a state but cannot alter it
  // here. With a length of 2 seconds, a normalizedTime of 0.25 means half a second into the state.
  env.Class<AnimatorStateInfo>("AnimatorStateInfo")
      .Property("name", [](const AnimatorStateInfo& i) { return i.name; }, "the state's name")
      .Property("length", [](const AnimatorStateInfo& i) { return i.length; }, "the state's length in seconds")
      .Property("normalizedTime", [](const AnimatorStateInfo& i) { return i.normalizedTime; },
          "the playing time as a fraction of the length")
      .Property("speed", [](const AnimatorStateInfo& i) { return i.speed; }, "the playing speed")
      .Method("IsName", &AnimatorStateInfo::IsName, "stateName -> boolean  whether the state has a name");
  ComponentFace<Animator>(env)
      .Method("SetFloat", &Animator::SetFloat, "name, value  sets a number parameter")
      .Method("GetFloat", &Animator::GetFloat, "name -> number  a number parameter")
      .Method("SetInteger", &Animator::SetInteger, "name, value  sets an integer parameter")
      .Method("GetInteger", &Animator::GetInteger, "name -> integer  an integer parameter")
      .Method("SetBool", &Animator::SetBool, "name [, value]  sets a boolean parameter")
      .Method("GetBool", &Animator::GetBool, "name -> boolean  a boolean parameter")
      .Method("SetTrigger", &Animator::SetTrigger, "name  sets a trigger")
      .Method("ResetTrigger", &Animator::ResetTrigger, "name  clears a trigger")
      .Method("HasParameter", &Animator::HasParameter, "name -> boolean  whether a parameter exists")
      .Method("Play",
              [](Animator& a, const std::string& state, std::optional<int> layer, std::optional<float> time) {
                // Zero is a real layer and a real time, so neither can mean "not given". An
                // omitted layer goes on as -1 and an omitted time as negative infinity, values
                // that no script would pass as a position: a:Play("run") becomes Play("run", -1,
                // -infinity), while a:Play("run", 0, 0) keeps both zeros.
                a.Play(state, layer.value_or(-1), time.value_or(-std::numeric_limits<float>::infinity()));
              }, "state [, layer [, time]]  plays a state")
      .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo,
          "layer -> AnimatorStateInfo  the current state of a layer")
      .Method("Update", [](Animator& a, float deltaTime) { a.Update(deltaTime); }, "deltaTime  advances by seconds")
      .Method("Rebind", &Animator::Rebind, "rebinds to the node's hierarchy");
}

}  // namespace

// Entry point for this group of bindings. The four helpers have internal linkage and share nothing
// but the environment they register into, so a new binder of this kind takes effect once it is
// called from here.
void BindEngineEffects(gflua::Env& env) {
  BindParticles(env);
  BindLight(env);
  BindAnimationAssets(env);
  BindAnimator(env);
}

}  // namespace GF
