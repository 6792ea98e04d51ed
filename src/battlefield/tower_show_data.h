#pragma once
// TowerShowData: the tower's look, its sprite, its baked animation and the two particle effects of the
// normal and the tinted state. Every call is guarded: a missing player or renderer skips its part.

#include <memory>

#include "scenix/color.h"
#include "scenix/component.h"

namespace scenix {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace scenix

namespace gpuskin {
class GPUSkinningPlayer;
class GPUSkinningPlayerMono;
}  // namespace gpuskin

namespace GF {

class TowerShowData final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<gpuskin::GPUSkinningPlayerMono> gpuSkinMono;
  std::shared_ptr<scenix::SpriteRenderer> spriteRenderer;
  std::shared_ptr<scenix::ParticleSystem> particleSystem1;
  std::shared_ptr<scenix::ParticleSystem> particleSystem2;

  // The player's mesh renderer's order; 0 without a live player.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  void SetSprite(const std::shared_ptr<scenix::Sprite>& sprite);
  void PlaySkillAnim(const std::string& animName);
  void SetColor(const scenix::Color& color, float strength);
  void ResetColor();

  void OnDestroy() override;

 private:
  std::shared_ptr<gpuskin::GPUSkinningPlayer> Player() const;
};

}  // namespace GF
