/*
 * Runs an animator without posing anything: typed parameters sit in a map, and a single clock
 * counts seconds in the current state. Clip lengths are looked up by name in the controller at
 * each query, so swapping the controller takes effect at once while the clock keeps its seconds.
 * Override controllers answer the same clip query with replacements put in, so they can be
 * stacked.
 */
#include "scenix/animator.h"

#include <algorithm>
#include <cmath>

#include "scenix/log.h"
#include "scenix/time.h"

namespace scenix {

// Goes through the virtual animationClips(), so on an override controller it sees the replacement
// clips and matches their own names. Destroyed clips are skipped, and the first match wins.
std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(const std::string& name) const {
  for (const auto& clip : animationClips()) {
    if (IsAlive(clip) && clip->name() == name) return clip;
  }
  return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(const std::string& originalName) const {
  if (!IsAlive(runtimeAnimatorController)) return nullptr;
  auto original = runtimeAnimatorController->FindClip(originalName);
  if (!original) return nullptr;
  // Overrides are keyed by the base clip's name, not the replacement's.
  auto it = overrides_.find(originalName);
  return it == overrides_.end() ? original : it->second;
}

bool AnimatorOverrideController::Set(const std::string& originalName, std::shared_ptr<AnimationClip> clip) {
  if (!IsAlive(runtimeAnimatorController) || !runtimeAnimatorController->FindClip(originalName)) return false;
  if (clip) {
    overrides_[originalName] = std::move(clip);
  } else {
    overrides_.erase(originalName);
  }
  // Also true when a null clip found no override to remove.
  return true;
}

int AnimatorOverrideController::overridesCount() const { return static_cast<int>(overrides_.size()); }

std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> result;
  if (!IsAlive(runtimeAnimatorController)) return result;
  for (const auto& clip : runtimeAnimatorController->animationClips()) {
    // A null entry in the base list is passed through, so the result keeps the base's size and
    // order.
    auto it = clip ? overrides_.find(clip->name()) : overrides_.end();
    result.push_back(it == overrides_.end() ? clip : it->second);
  }
  return result;
}

// An unknown name is silent, while a wrong type is logged; both give null, which the getters turn
// into 0 or false.
const Animator::Parameter* Animator::Typed(const std::string& name, AnimatorControllerParameterType type) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return nullptr;
  if (it->second.type != type) {
    Log::Error("Parameter '{0}' does not match the type it is used with.", name);
    return nullptr;
  }
  return &it->second;
}

void Animator::Store(const std::string& name, AnimatorControllerParameterType type, float value) {
  // The first write fixes the type until Rebind. ResetTrigger on a new name therefore creates a
  // trigger holding 0.
  auto [it, created] = parameters_.try_emplace(name, Parameter{type, value});
  if (created) return;
  if (it->second.type != type) {
    Log::Error("Parameter '{0}' does not match the type it is used with.", name);
    return;
  }
  it->second.value = value;
}

float Animator::GetFloat(const std::string& name) const {
  const Parameter* p = Typed(name, AnimatorControllerParameterType::Float);
  return p ? p->value : 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) {
  Store(name, AnimatorControllerParameterType::Float, value);
}
int Animator::GetInteger(const std::string& name) const {
  const Parameter* p = Typed(name, AnimatorControllerParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  Store(name, AnimatorControllerParameterType::Int, static_cast<float>(value));
}
bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  // A trigger reads as the bool it is until it is reset.
  if (it->second.type == AnimatorControllerParameterType::Trigger) return it->second.value != 0.0f;
  // Triggers are answered above because Typed would log them as a mismatch.
  const Parameter* p = Typed(name, AnimatorControllerParameterType::Bool);
  return p && p->value != 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  Store(name, AnimatorControllerParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(const std::string& name) { Store(name, AnimatorControllerParameterType::Trigger, 1.0f); }
void Animator::ResetTrigger(const std::string& name) { Store(name, AnimatorControllerParameterType::Trigger, 0.0f); }

void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  // Set before StateLength(), which looks the clip up by state_.
  state_ = stateName;
  // With a 2 second clip, 0.5 starts at 1 second; negative, NaN or infinite input starts at 0, as
  // does a state without a clip.
  state_time_ = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime * StateLength() : 0.0f;
}

float Animator::StateLength() const {
  if (!IsAlive(runtimeAnimatorController) || state_.empty()) return 0.0f;
  auto clip = runtimeAnimatorController->FindClip(state_);
  return clip ? clip->length : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  info.name = state_;
  info.length = StateLength();
  // The clock is not wrapped: 3 seconds into a 2 second clip gives 1.5.
  info.normalizedTime = info.length > 0.0f ? state_time_ / info.length : 0.0f;
  info.speed = speed;
  return info;
}

void Animator::Update(float deltaTime) {
  // A negative speed runs the clock back but stops at 0. Without a state the clock stands still.
  if (!state_.empty()) state_time_ = std::max(0.0f, state_time_ + deltaTime * speed);
}

void Animator::Update() { Update(Time::deltaTime()); }

// Leaves the controller and speed as they are.
void Animator::Rebind() {
  parameters_.clear();
  state_.clear();
  state_time_ = 0.0f;
}

}  // namespace scenix
