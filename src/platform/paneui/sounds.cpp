/*
 * Plays UI sounds through one installed player. PlayOneShot lets failures through, a missing
 * player included, while PlayBestEffort catches them and logs only the first until another player
 * is set.
 */
#include "paneui/sounds.h"

#include <utility>

#include "paneui/error.h"
#include "scenix/exception_report.h"
#include "scenix/log.h"

namespace paneui {
namespace {

Sounds::Player& InstalledPlayer() {
  static Sounds::Player player;
  return player;
}

bool soundFailureLogged = false;

}  // namespace

void Sounds::SetPlayer(Player player) {
  InstalledPlayer() = std::move(player);
  soundFailureLogged = false;
}

bool Sounds::HasPlayer() { return static_cast<bool>(InstalledPlayer()); }

void Sounds::PlayOneShot(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
  // Checked before the player, so a null clip is silent even when none is installed.
  if (!clip) return;
  const Player player = InstalledPlayer();  // the player may replace itself
  if (!player) throw Error("no UI sound player is installed");
  player(clip, volumeScale);
}

void Sounds::PlayBestEffort(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
  try {
    PlayOneShot(clip, volumeScale);
  } catch (...) {
    // Tests and sets the flag in one step, before the warning is written.
    if (std::exchange(soundFailureLogged, true)) return;
    scenix::Log::Warning("UI sound: {0} (the click goes on; not logged again)",
                         scenix::ExceptionText(std::current_exception()));
  }
}

}  // namespace paneui
