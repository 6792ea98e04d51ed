/*
 * Keeps the one player the host installed and passes clips to it.
 */
#include "paneui/sounds.h"

#include <utility>

#include "paneui/error.h"

namespace paneui {
namespace {

Sounds::Player& InstalledPlayer() {
  static Sounds::Player player;
  return player;
}

}  // namespace

// An empty player uninstalls the current one.
void Sounds::SetPlayer(Player player) { InstalledPlayer() = std::move(player); }

bool Sounds::HasPlayer() { return static_cast<bool>(InstalledPlayer()); }

void Sounds::PlayOneShot(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
  // Checked first, so a null clip raises no error even without a player.
  if (!clip) return;
  const Player player = InstalledPlayer();  // the player may replace itself
  if (!player) throw Error("no UI sound player is installed");
  player(clip, volumeScale);
}

}  // namespace paneui
