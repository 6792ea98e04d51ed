/*
 * Keeps a list of named clip states and moves their clocks forward. Start may play the default
 * clip, then Update feeds the frame's game time to Advance. Play and Stop do not drive anything
 * themselves: they set enabled, time and weight on the states, and Advance acts on what it finds
 * there. States are handed out as shared pointers, so a caller can change speed or time between
 * frames.
 */
#include "scenix/animation.h"

#include <algorithm>

#include "scenix/component_registry.h"
#include "scenix/engine_components.h"
#include "scenix/time.h"

namespace scenix {

void Animation::AddClip(const std::shared_ptr<AnimationClip>& added, const std::string& name) {
  if (!added) return;
  // Removing first keeps a name from being added twice, since GetState returns the first match.
  // The replacement goes to the end of the list, stopped and at time 0.
  RemoveClip(name);
  auto state = std::make_shared<AnimationState>(name, added);
  // The wrap mode is copied here, so changing the component's wrapMode later affects only clips
  // added afterwards.
  state->wrapMode = wrapMode;
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& state) { return state->name == name; });
}

std::shared_ptr<AnimationState> Animation::GetState(const std::string& name) const {
  for (const auto& state : states_) {
    if (state->name == name) return state;
  }
  return nullptr;
}

std::shared_ptr<AnimationState> Animation::DefaultState() {
  if (!clip) return nullptr;
  // Matched by clip pointer, not by name, so a default clip already added under another name is
  // reused.
  for (const auto& state : states_) {
    if (state->clip == clip) return state;
  }
  // The clip is known to be non-null here, so AddClip does append a state and back() is that
  // state.
  AddClip(clip, clip->name());
  return states_.back();
}

bool Animation::Play() {
  auto state = DefaultState();
  return state && Play(state->name);
}

bool Animation::Play(const std::string& name) {
  auto played = GetState(name);
  if (!played) return false;
  for (const auto& state : states_) {
    // The other states are disabled and lose their weight but keep their time; only the played one
    // is rewound.
    state->enabled = state == played;
    state->weight = state == played ? 1.0f : 0.0f;
  }
  played->time = 0.0f;
  return true;
}

void Animation::Stop() {
  for (const auto& state : states_) {
    state->enabled = false;
    state->time = 0.0f;
  }
}

void Animation::Stop(const std::string& name) {
  if (auto state = GetState(name)) {
    state->enabled = false;
    state->time = 0.0f;
  }
}

bool Animation::IsPlaying(const std::string& name) const {
  auto state = GetState(name);
  return state && state->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

void Animation::Advance(float deltaTime) {
  for (const auto& state : states_) {
    if (!state->enabled) continue;
    state->time += deltaTime * state->speed;
    const float length = state->length();
    // Default counts as Once: with length 1, a step from 0.9 to 1.1 disables the state and rewinds
    // it to 0. ClampForever holds at the end and stays enabled, so isPlaying remains true. Loop
    // and PingPong time is not wrapped: 5 seconds into a 2 second clip gives a normalizedTime of
    // 2.5.
    const bool once = state->wrapMode == WrapMode::Default || state->wrapMode == WrapMode::Once;
    if (state->wrapMode == WrapMode::ClampForever) {
      state->time = std::clamp(state->time, 0.0f, length);
    } else if (once && (state->time >= length || state->time < 0)) {
      // A clip played once stops at its end and goes back to its start.
      state->enabled = false;
      state->time = 0.0f;
    }
  }
}

void Animation::Start() {
  if (playAutomatically) Play();
}

void Animation::Update() { Advance(Time::deltaTime()); }

namespace detail {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<Animation, MonoBehaviour>("Animation")
      .Field("clip", &Animation::clip, "the default clip")
      .Field("playAutomatically", &Animation::playAutomatically, "whether the default clip plays at start");
}

}  // namespace detail
}  // namespace scenix
