// ScenixExtend's animation helpers: the model's animator, legacy state times, override clips.

#include "files/errors.h"
#include "scenix/log.h"
#include "util/scenix_extend.h"

// Only a missing "model" child throws. The animator search result is handed back untested, so
// callers must check it.
std::shared_ptr<scenix::Animator> ScenixExtend::GetModelAnimator(scenix::GameObject& o) {
  auto model = o.transform().Find("model");
  if (!model) throw GF::ArgumentError("GetModelAnimator: " + o.name() + " has no child named \"model\"");
  return model->gameObject().GetComponentInChildren<scenix::Animator>();
}

// Only the time of each state is written; nothing here starts or stops playback.
void ScenixExtend::ResetAllStateTime(scenix::Animation& anim) {
  for (const auto& state : anim.states()) state->time = 0.0f;
}

void ScenixExtend::SetOverrideClip(scenix::AnimatorOverrideController& controller, const std::string& clipName,
                                   const std::shared_ptr<scenix::AnimationClip>& animationClip) {
  // Set reports whether the name matched. A miss is logged and the script carries on, unlike the
  // throwing helpers.
  if (!controller.Set(clipName, animationClip)) {
    scenix::Log::Warning("SetOverrideClip: the controller has no clip named {0}", clipName);
  }
}
