// Particle systems, lights and animators for the scripts.
//
// ParticleSystem: ps:Play([withChildren]), ps:Stop([withChildren [, stopBehavior]]), ps:Pause([withChildren]),
//   ps:Clear([withChildren]), ps:Simulate(t [, withChildren [, restart [, fixedTimeStep]]]),
//   ps:IsAlive([withChildren]) -> bool, isPlaying, isPaused, isStopped, isEmitting, time (read);
//   duration, loop, playOnAwake, startLifetime, simulationSpeed (read/write)
// ParticleSystemStopBehavior.StopEmittingAndClear / .StopEmitting
// Light (a Behaviour): type (LightType.Spot/Directional/Point), color, intensity, range, spotAngle,
//   shadows (LightShadows.None/Hard/Soft), cullingMask
// Animator (a Behaviour): speed, applyRootMotion, runtimeAnimatorController, SetFloat/GetFloat,
//   SetInteger/GetInteger, SetBool/GetBool, SetTrigger/ResetTrigger(name), HasParameter(name),
//   Play(state [, layer [, normalizedTime]]), GetCurrentAnimatorStateInfo(layer) -> AnimatorStateInfo
//   (name, length, normalizedTime, speed, IsName(name)), Update(deltaTime), Rebind()
// AnimationClip: name, length, frameRate, isLooping; RuntimeAnimatorController: animationClips;
// AnimatorOverrideController(base): ctrl:Get(name), ctrl:Set(name, clip), overridesCount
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
#include "script_host/vector_convert.h"

namespace GF {
namespace {

using scenix::ParticleSystem;

void BindParticles(gflua::Env& env) {
  using Stop = scenix::ParticleSystemStopBehavior;
  env.Enum<Stop>("ParticleSystemStopBehavior",
                 {{"StopEmittingAndClear", static_cast<int>(Stop::StopEmittingAndClear)},
                  {"StopEmitting", static_cast<int>(Stop::StopEmitting)}});
  env.Class<ParticleSystem>("ParticleSystem")
      .Base<scenix::Component>()
      .Method("Play", [](ParticleSystem& ps, std::optional<bool> children) { ps.Play(children.value_or(true)); })
      .Method("Stop",
              [](ParticleSystem& ps, std::optional<bool> children, std::optional<Stop> behavior) {
                ps.Stop(children.value_or(true), behavior.value_or(Stop::StopEmitting));
              })
      .Method("Pause", [](ParticleSystem& ps, std::optional<bool> children) { ps.Pause(children.value_or(true)); })
      .Method("Clear", [](ParticleSystem& ps, std::optional<bool> children) { ps.Clear(children.value_or(true)); })
      .Method("Simulate",
              [](ParticleSystem& ps, float t, std::optional<bool> children, std::optional<bool> restart,
                 std::optional<bool> fixedTimeStep) {
                ps.Simulate(t, children.value_or(true), restart.value_or(true), fixedTimeStep.value_or(true));
              })
      .Method("IsAlive",
              [](const ParticleSystem& ps, std::optional<bool> children) { return ps.IsAlive(children.value_or(true)); })
      .Property("isPlaying", &ParticleSystem::isPlaying)
      .Property("isPaused", &ParticleSystem::isPaused)
      .Property("isStopped", &ParticleSystem::isStopped)
      .Property("isEmitting", &ParticleSystem::isEmitting)
      .Property("time", &ParticleSystem::time)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed);
}

void BindLight(gflua::Env& env) {
  using scenix::Light;
  env.Enum<scenix::LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
  env.Enum<scenix::LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
  env.Class<Light>("Light")
      .Base<scenix::Behaviour>()
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("cullingMask", &Light::cullingMask);
}

void BindAnimationAssets(gflua::Env& env) {
  using scenix::AnimationClip;
  using scenix::AnimatorOverrideController;
  using scenix::RuntimeAnimatorController;
  env.Class<AnimationClip>("AnimationClip")
      .Base<scenix::Object>()
      .Constructor<>()
      .Field("length", &AnimationClip::length)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("isLooping", &AnimationClip::isLooping);
  env.Class<RuntimeAnimatorController>("RuntimeAnimatorController")
      .Base<scenix::Object>()
      .Property("animationClips", &RuntimeAnimatorController::animationClips);
  env.Class<AnimatorOverrideController>("AnimatorOverrideController")
      .Base<RuntimeAnimatorController>()
      .Factory([](const std::shared_ptr<RuntimeAnimatorController>& base) {
        auto controller = std::make_shared<AnimatorOverrideController>();
        controller->runtimeAnimatorController = base;
        return controller;
      })
      .Field("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController)
      .Method("Get", &AnimatorOverrideController::Get)
      .Method("Set", &AnimatorOverrideController::Set)
      .Property("overridesCount", &AnimatorOverrideController::overridesCount);
}

void BindAnimator(gflua::Env& env) {
  using scenix::Animator;
  using scenix::AnimatorStateInfo;
  env.Class<AnimatorStateInfo>("AnimatorStateInfo")
      .Property("name", [](const AnimatorStateInfo& i) { return i.name; })
      .Property("length", [](const AnimatorStateInfo& i) { return i.length; })
      .Property("normalizedTime", [](const AnimatorStateInfo& i) { return i.normalizedTime; })
      .Property("speed", [](const AnimatorStateInfo& i) { return i.speed; })
      .Method("IsName", &AnimatorStateInfo::IsName);
  env.Class<Animator>("Animator")
      .Base<scenix::Behaviour>()
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("HasParameter", &Animator::HasParameter)
      .Method("Play",
              [](Animator& a, const std::string& state, std::optional<int> layer, std::optional<float> time) {
                a.Play(state, layer.value_or(-1), time.value_or(-std::numeric_limits<float>::infinity()));
              })
      .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
      .Method("Update", [](Animator& a, float deltaTime) { a.Update(deltaTime); })
      .Method("Rebind", &Animator::Rebind);
}

}  // namespace

void BindEngineEffects(gflua::Env& env) {
  BindParticles(env);
  BindLight(env);
  BindAnimationAssets(env);
  BindAnimator(env);
}

}  // namespace GF
