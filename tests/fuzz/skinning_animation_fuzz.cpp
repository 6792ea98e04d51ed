// Arbitrary bytes decoded as a downloaded bundle's GPU-skinning bake (through the reader the run
// installs), then used the way the host uses a bake: every bone's and frame's cached inverse, and every
// clip played with an event listener over short and long steps, across loop rounds.

#include <memory>
#include <stdexcept>

#include "fuzz_support.h"
#include "gpuskin/gpu_skinning_json.h"
#include "gpuskin/gpu_skinning_player.h"
#include "scenix/asset_types_decode.h"

namespace {

void Use(const std::shared_ptr<gpuskin::GPUSkinningAnimation>& anim) {
  for (gpuskin::GPUSkinningBone& bone : anim->bones) bone.BindposeInv();
  for (gpuskin::GPUSkinningClip& clip : anim->clips) {
    for (gpuskin::GPUSkinningFrame& frame : clip.frames) {
      try {
        frame.RootMotionInv(anim->rootBoneIndex);
      } catch (const std::out_of_range&) {
      }
    }
  }
  gpuskin::GPUSkinningPlayer player(anim, nullptr);
  long fired = 0;
  player.onAnimEvent = [&fired](int) { ++fired; };
  for (const gpuskin::GPUSkinningClip& clip : anim->clips) {
    player.Play(clip.name, true);
    for (float step : {1.0f / 30, 0.5f, 3.0f}) player.Update(step);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = (gpuskin::InstallSkinningAssetReader(), true);
  (void)installed;
  std::shared_ptr<scenix::Object> object;
  try {
    object = scenix::DecodeAsset(scenix::AssetType::SkinningAnimation, gffuzz::Input(data, size), "fuzz");
  } catch (const scenix::AssetFormatError&) {
    return 0;
  }
  auto anim = std::dynamic_pointer_cast<gpuskin::GPUSkinningAnimation>(object);
  if (!anim) __builtin_trap();  // a decode that succeeds gives the bake
  Use(anim);
  return 0;
}
