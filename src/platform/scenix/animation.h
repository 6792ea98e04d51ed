#pragma once
// Legacy animation as data: an Animation component holds named states, one per clip it was given; a
// playing state's time runs on game time times its speed, and its wrap mode decides what happens at the
// clip's end. Headless, nothing is posed; scripts and helpers read and set the states.

#include <memory>
#include <string>
#include <vector>

#include "scenix/animator.h"
#include "scenix/component.h"

namespace scenix {

// The engine's values.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip) : name(std::move(name)), clip(std::move(clip)) {}

  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0.0f;  // seconds into the clip
  float speed = 1.0f;
  float weight = 0.0f;
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::Default;

  float length() const { return clip ? clip->length : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void set_normalizedTime(float t) { time = t * length(); }
};

class Animation final : public MonoBehaviour {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip, played at start when playAutomatically
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  // A state named `name` for the clip (replacing one of that name); null clips are ignored.
  void AddClip(const std::shared_ptr<AnimationClip>& clip, const std::string& name);
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // The state of that name, or null.
  std::shared_ptr<AnimationState> GetState(const std::string& name) const;
  // Every state, in the order the clips were added.
  const std::vector<std::shared_ptr<AnimationState>>& states() const { return states_; }

  // Plays the default clip or the named state from its start, stopping the others; false when there
  // is no such state.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;

  // Advances the playing states by deltaTime, as a frame does.
  void Advance(float deltaTime);

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<AnimationState> DefaultState();

  std::vector<std::shared_ptr<AnimationState>> states_;
};

}  // namespace scenix
