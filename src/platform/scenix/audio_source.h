#pragma once
// A sound player on a scene object, as state: which clip plays, where it is, and when it ends. Headless
// runs have no speakers; what scripts rely on is when a sound plays, loops and stops.
//
//   Play      starts the clip from its beginning (again, when it was playing)
//   Stop      stops and goes back to the beginning; Pause keeps the place and UnPause goes on from it
// The place advances on unscaled time (a time scale of 0 does not hold sounds) times pitch. A looping
// clip wraps at its length; any other stops there. With playOnAwake the clip starts when enabled.

#include <memory>

#include "scenix/asset_types.h"
#include "scenix/component.h"

namespace scenix {

class AudioSource final : public MonoBehaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  // Nothing happens without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip; setting it moves the place (held within the clip).
  float time() const { return time_; }
  void set_time(float seconds);

  void OnEnable() override;
  void Update() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
};

}  // namespace scenix
