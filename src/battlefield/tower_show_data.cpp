/*
 * Forwards a tower's display calls to its skinning player, sprite renderer and two particle
 * effects. Player is looked up anew on each call and may be null, in which case the player's part
 * is skipped.
 */
#include "battlefield/tower_show_data.h"

#include "gpuskin/gpu_skinning_player.h"
#include "scenix/game_object.h"
#include "scenix/particle_system.h"
#include "scenix/renderer.h"

namespace GF {
namespace {

void ShowEffect(const std::shared_ptr<scenix::ParticleSystem>& effect, bool shown) {
  if (scenix::IsAlive(effect)) effect->gameObject().SetActive(shown);
}

}  // namespace

std::shared_ptr<gpuskin::GPUSkinningPlayer> TowerShowData::Player() const {
  return scenix::IsAlive(gpuSkinMono) ? gpuSkinMono->Player() : nullptr;
}

// Gives 0 without a player, so 0 does not prove that one exists.
int TowerShowData::SortingOrder() const {
  auto player = Player();
  return player ? player->sortingOrder() : 0;
}

void TowerShowData::SetSortingOrder(int order) {
  if (auto player = Player()) player->set_sortingOrder(order);
}

void TowerShowData::SetSprite(const std::shared_ptr<scenix::Sprite>& sprite) {
  if (scenix::IsAlive(spriteRenderer)) spriteRenderer->sprite = sprite;
}

void TowerShowData::PlaySkillAnim(const std::string& animName) {
  if (auto player = Player()) player->Play(animName, false);
}

// The two effects are exclusive: the first belongs to the normal look and the second to the
// coloured one. They are swapped even when there is no player to colour, and ResetColor swaps them
// back.
void TowerShowData::SetColor(const scenix::Color& color, float strength) {
  ShowEffect(particleSystem1, false);
  ShowEffect(particleSystem2, true);
  if (auto player = Player()) player->SetColor(color, strength);
}

void TowerShowData::ResetColor() {
  ShowEffect(particleSystem1, true);
  ShowEffect(particleSystem2, false);
  if (auto player = Player()) player->ResetColor();
}

void TowerShowData::OnDestroy() {
  if (spriteRenderer) spriteRenderer->sprite = nullptr;
}

}  // namespace GF
