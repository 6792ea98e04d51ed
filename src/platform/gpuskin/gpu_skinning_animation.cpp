/*
 * Supplies lookups and lazily computed inverses for baked animation records; each cached inverse
 * stays as first computed, even if its source matrix changes later.
 */
#include "gpuskin/gpu_skinning_animation.h"

#include <glm/matrix.hpp>
#include <stdexcept>
#include <string>

#include "scenix/time.h"

namespace gpuskin {

const glm::mat4& GPUSkinningBone::BindposeInv() {
  if (!bindposeInvInit) {
    bindposeInv = glm::inverse(bindpose);
    bindposeInvInit = true;
  }
  return bindposeInv;
}

const glm::mat4& GPUSkinningFrame::RootMotionInv(int rootBoneIndex) {
  if (!rootMotionInvInit) {
    // Checked before the flag is set, so a failed call caches nothing and can be repeated with a
    // valid index.
    if (rootBoneIndex < 0 || static_cast<std::size_t>(rootBoneIndex) >= matrices.size())
      throw std::out_of_range("RootMotionInv: bone " + std::to_string(rootBoneIndex) + " of " +
                              std::to_string(matrices.size()));
    rootMotionInv = glm::inverse(matrices[static_cast<std::size_t>(rootBoneIndex)]);
    rootMotionInvInit = true;
  }
  return rootMotionInv;
}

GPUSkinningClip* GPUSkinningAnimation::FindClip(const std::string& clipName) {
  for (GPUSkinningClip& clip : clips) {
    // The first match wins, and growing clips can invalidate the returned pointer.
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

bool GPUSkinningExecuteOncePerFrame::CanBeExecute() {
  const int now = scenix::Time::frameCount();
  if (frame == now) return false;
  frame = now;
  return true;
}

void GPUSkinningMaterial::Destroy() {
  if (material) scenix::Object::DestroyImmediate(material);
  // Cleared so that a second Destroy does nothing.
  material = nullptr;
}

}  // namespace gpuskin
