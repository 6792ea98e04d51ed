#pragma once
// Animation state machines as data. An Animator holds typed parameters that scripts set and read, a
// playback speed and the state it plays; its state clock runs on game time times speed. A controller
// names the clips; a state named like a clip takes that clip's length, so its normalized time is known.
// An override controller swaps clips of its base by name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scenix/component.h"
#include "scenix/object.h"

namespace scenix {

class AnimationClip final : public Object {
 public:
  float length = 1.0f;  // seconds
  float frameRate = 30.0f;
  bool isLooping = false;
};

class RuntimeAnimatorController : public Object {
 public:
  // The clips as the animator sees them (after any overrides).
  virtual std::vector<std::shared_ptr<AnimationClip>> animationClips() const { return clips; }
  // The clip of that name, or null.
  std::shared_ptr<AnimationClip> FindClip(const std::string& name) const;

  std::vector<std::shared_ptr<AnimationClip>> clips;
};

class AnimatorOverrideController final : public RuntimeAnimatorController {
 public:
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;  // the base

  // The clip that replaces the base's clip of that name (the original when none does); null when the
  // base has no such clip.
  std::shared_ptr<AnimationClip> Get(const std::string& originalName) const;
  // Replaces the base's clip of that name; a null clip removes the override. False when the base has no
  // clip of that name.
  bool Set(const std::string& originalName, std::shared_ptr<AnimationClip> clip);
  int overridesCount() const;
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;

 private:
  std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorStateInfo {
  std::string name;
  float length = 0.0f;          // the state's clip length; 0 when no clip is known
  float normalizedTime = 0.0f;  // whole loops plus the fraction of this one; 0 without a length
  float speed = 1.0f;
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator final : public MonoBehaviour {
 public:
  std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
  float speed = 1.0f;
  bool applyRootMotion = false;

  // Reading an unknown parameter gives 0 or false; SetX creates it with that type; using a parameter
  // as another type than it has logs an error and changes nothing.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  bool GetBool(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  // A trigger stays set until a script resets it (or the state machine consumes it: ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const { return parameters_.count(name) != 0; }
  int parameterCount() const { return static_cast<int>(parameters_.size()); }

  // Enters the state; a finite normalizedTime starts it that far in (0.5: half way), otherwise at 0.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1.0f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Advances the state clock by deltaTime times speed, as a frame does.
  void Update(float deltaTime);
  // Back to no state and no parameters.
  void Rebind();

  void Update() override;

 private:
  struct Parameter {
    AnimatorControllerParameterType type;
    float value = 0.0f;
  };

  float StateLength() const;
  const Parameter* Typed(const std::string& name, AnimatorControllerParameterType type) const;
  void Store(const std::string& name, AnimatorControllerParameterType type, float value);

  std::map<std::string, Parameter> parameters_;
  std::string state_;
  float state_time_ = 0.0f;  // seconds into the state
};

}  // namespace scenix
