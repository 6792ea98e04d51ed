#pragma once
// One-shot UI sounds (a button's click sound). The toolkit plays none itself: it hands each clip to the
// player the host installs.

#include <functional>
#include <memory>

#include "scenix/asset_types.h"

namespace paneui {

class Sounds {
 public:
  using Player = std::function<void(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale)>;

  static void SetPlayer(Player player);
  static bool HasPlayer();
  // Raises paneui::Error when no player is installed; a null clip plays nothing.
  static void PlayOneShot(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale = 1.0f);
  // The same for sounds that only accompany something (a click): no player, or one that fails, is
  // logged once (until a player is installed again) and the caller goes on.
  static void PlayBestEffort(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale = 1.0f);
};

}  // namespace paneui
