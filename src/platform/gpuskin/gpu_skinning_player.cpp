/*
 * Plays baked skinning clips: a clock in seconds is turned into a frame index, and the events of
 * each frame passed on the way go to a listener. The component builds its player on first use and
 * feeds it the engine's frame time; the player then finds its clip by name, moves the clock and
 * fires events. Play and the event walk share a start counter, because a listener may call back
 * into the player while the walk is still running.
 */
#include "gpuskin/gpu_skinning_player.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "scenix/component_registry.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/renderer.h"
#include "scenix/time.h"

namespace gpuskin {
void RegisterGpuSkinningComponents() {
  scenix::ComponentRegistry::Register<GPUSkinningPlayerMono, scenix::MonoBehaviour>("GPUSkinningPlayerMono")
      .Field("anim", &GPUSkinningPlayerMono::anim, "the baked animation")
      .Field("defaultPlayingClip", &GPUSkinningPlayerMono::defaultPlayingClip, "the clip played at start");
}

GPUSkinningPlayer::GPUSkinningPlayer(std::shared_ptr<GPUSkinningAnimation> anim,
                                     std::shared_ptr<scenix::MeshRenderer> renderer)
    : anim_(std::move(anim)), renderer_(std::move(renderer)) {}

const std::string& GPUSkinningPlayer::playingClipName() const { return clipName_; }

const GPUSkinningClip* GPUSkinningPlayer::PlayingClip() const {
  return !clipName_.empty() && scenix::IsAlive(anim_) ? anim_->FindClip(clipName_) : nullptr;
}

void GPUSkinningPlayer::Play(const std::string& clipName, bool restart) {
  if (!scenix::IsAlive(anim_) || !anim_->FindClip(clipName)) {
    scenix::Log::Error("GPUSkinning: no clip \"{0}\" to play", clipName);
    return;
  }
  // Update leaves playing_ set when a Once clip rests on its last frame, so playing that clip
  // again takes restart.
  if (clipName == clipName_ && playing_ && !restart) return;
  clipName_ = clipName;
  // Tells an event walk still on the stack that playback began anew, even when the clip name is
  // unchanged.
  ++starts_;
  time_ = 0;
  frame_ = -1;
  playing_ = true;
  // With frame_ at -1 this enters frame 0 and fires its events before Play returns.
  Update(0);
}

int GPUSkinningPlayer::RawFrame(const GPUSkinningClip& clip, float seconds) {
  // Held inside the int range: a clip resting on its last frame keeps counting time.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
  const float raw = seconds * static_cast<float>(clip.fps);
  // The negated comparison also catches NaN, which must not reach the cast.
  if (!(raw < kLimit)) return std::numeric_limits<int>::max();
  if (!(raw > -kLimit)) return std::numeric_limits<int>::min();
  return static_cast<int>(raw);
}

// With 30 frames at 30 fps, 1.5 seconds is raw frame 45: a Loop clip gives frame 15 and sets
// wrapped, a Once clip stays on 29.
int GPUSkinningPlayer::FrameAt(const GPUSkinningClip& clip, float seconds, bool& wrapped) {
  const int count = static_cast<int>(clip.frames.size());
  wrapped = false;
  if (count == 0) return -1;
  const int raw = RawFrame(clip, seconds);
  if (clip.wrapMode == GPUSkinningWrapMode::Loop) {
    wrapped = raw >= count;
    return raw % count;
  }
  return raw < count ? raw : count - 1;
}

void GPUSkinningPlayer::Update(float deltaTime) {
  const GPUSkinningClip* clip = PlayingClip();
  if (!playing_ || !clip || clip->frames.empty()) return;
  const int count = static_cast<int>(clip->frames.size());
  const int before = frame_;
  // Whole frames passed since the last update, so that every frame's events fire across a loop.
  const std::int64_t rawBefore = RawFrame(*clip, time_);
  time_ += deltaTime;
  bool wrapped = false;
  const int now = FrameAt(*clip, time_, wrapped);
  std::int64_t first = before + 1, last = now;
  if (clip->wrapMode == GPUSkinningWrapMode::Loop) {
    // Raw frames run on past the clip's end: with 10 frames at 10 fps, going from 0.85 to 1.15
    // seconds walks raw 9 to 11, so frames 9, 0 and 1 fire and the clock becomes 0.15.
    first = before < 0 ? 0 : rawBefore + 1;
    last = RawFrame(*clip, time_);
    // Keep the clock inside one round so that it never loses precision.
    if (wrapped && clip->fps > 0) time_ = std::fmod(time_, static_cast<float>(count) / static_cast<float>(clip->fps));
  }
  // Stored before the events fire, so that a listener's Play is not overwritten afterwards.
  frame_ = now;
  FireEvents(first, last, count);
}

void GPUSkinningPlayer::FireEvents(std::int64_t first, std::int64_t last, int count) {
  // Listeners may edit the records, play another clip, stop or replace themselves: the clip is found
  // again for every frame, and a restart or stop ends the walk.
  const unsigned starts = starts_;
  std::vector<int> ids;
  // The 64-bit counter can step past a last frame held at the int maximum.
  for (std::int64_t raw = first; raw <= last && onAnimEvent; ++raw) {
    const GPUSkinningClip* clip = PlayingClip();
    if (!clip || !playing_ || starts != starts_) return;
    const int frame = static_cast<int>(raw % count);
    ids.clear();
    // Events are kept later frames first; walk them backwards for the file's order within a frame.
    for (auto it = clip->events.rbegin(); it != clip->events.rend(); ++it) {
      if (it->frameIndex == frame) ids.push_back(it->eventId);
    }
    if (ids.empty()) continue;
    // The copy keeps the running function alive if it replaces onAnimEvent; the ids were gathered
    // first because it may also edit the events.
    const EventListener listener = onAnimEvent;
    for (int eventId : ids) listener(eventId);
  }
}

void GPUSkinningPlayer::SetColor(const scenix::Color& color, float strength) {
  if (!scenix::IsAlive(renderer_)) return;
  auto material = renderer_->material();
  material->colors["_TintColor"] = color;
  material->floats["_TintStrength"] = strength;
  tinted_ = true;
}

void GPUSkinningPlayer::ResetColor() {
  if (!scenix::IsAlive(renderer_)) return;
  auto material = renderer_->material();
  material->colors.erase("_TintColor");
  material->floats.erase("_TintStrength");
  tinted_ = false;
}

int GPUSkinningPlayer::sortingOrder() const { return scenix::IsAlive(renderer_) ? renderer_->sortingOrder : 0; }

void GPUSkinningPlayer::set_sortingOrder(int order) {
  if (scenix::IsAlive(renderer_)) renderer_->sortingOrder = order;
}

// Returns null while the animation is missing and tries again on the next call; once built, the
// player keeps the animation it was given.
std::shared_ptr<GPUSkinningPlayer> GPUSkinningPlayerMono::Player() {
  if (player_ || !scenix::IsAlive(anim)) return player_;
  auto renderer = GetComponent<scenix::MeshRenderer>();
  if (!renderer) renderer = gameObject().AddComponent<scenix::MeshRenderer>();
  player_ = std::make_shared<GPUSkinningPlayer>(anim, renderer);
  if (!defaultPlayingClip.empty()) player_->Play(defaultPlayingClip);
  return player_;
}

void GPUSkinningPlayerMono::Update() {
  if (auto player = Player()) player->Update(scenix::Time::deltaTime());
}

}  // namespace gpuskin
