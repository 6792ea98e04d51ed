/*
 * Runs playback as a clock that Update advances while the source plays unpaused. Pausing leaves
 * playing_ set, so UnPause has one flag to clear and OnEnable does not restart a paused clip.
 */
#include "scenix/audio_source.h"

#include <algorithm>
#include <cmath>

#include "scenix/time.h"

namespace scenix {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::set_time(float seconds) {
  const float length = clip ? clip->length : 0.0f;
  // clamp passes NaN through, so non-finite input goes to the start instead.
  time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && !playing_) Play();
}

void AudioSource::Update() {
  if (!isPlaying()) return;
  const float length = clip ? clip->length : 0.0f;
  time_ += Time::unscaledDeltaTime() * std::max(pitch, 0.0f);
  if (time_ < length) return;
  if (loop && length > 0.0f) {
    // Keeps the overshoot: a 2 second clip that reaches 4.5 goes on from 0.5.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

}  // namespace scenix
