#include "gpuskin/gpu_skinning_player.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "scenix/component_registry.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/renderer.h"
#include "scenix/time.h"

namespace gpuskin {
namespace {

const bool registered = (scenix::ComponentRegistry::Register<GPUSkinningPlayerMono>("GPUSkinningPlayerMono")
                             .Field("anim", &GPUSkinningPlayerMono::anim)
                             .Field("defaultPlayingClip", &GPUSkinningPlayerMono::defaultPlayingClip),
                         true);

const std::string kNoClip;

}  // namespace

GPUSkinningPlayer::GPUSkinningPlayer(std::shared_ptr<GPUSkinningAnimation> anim,
                                     std::shared_ptr<scenix::MeshRenderer> renderer)
    : anim_(std::move(anim)), renderer_(std::move(renderer)) {}

const std::string& GPUSkinningPlayer::playingClipName() const { return clip_ ? clip_->name : kNoClip; }

void GPUSkinningPlayer::Play(const std::string& clipName, bool restart) {
  const GPUSkinningClip* clip = scenix::IsAlive(anim_) ? anim_->FindClip(clipName) : nullptr;
  if (!clip) {
    scenix::Log::Error("GPUSkinning: no clip \"{0}\" to play", clipName);
    return;
  }
  if (clip == clip_ && playing_ && !restart) return;
  clip_ = clip;
  time_ = 0;
  frame_ = -1;
  playing_ = true;
  Update(0);
}

int GPUSkinningPlayer::RawFrame(float seconds) const {
  // Held inside the int range: a clip resting on its last frame keeps counting time.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
  const float raw = seconds * static_cast<float>(clip_->fps);
  if (!(raw < kLimit)) return std::numeric_limits<int>::max();
  if (!(raw > -kLimit)) return std::numeric_limits<int>::min();
  return static_cast<int>(raw);
}

int GPUSkinningPlayer::FrameAt(float seconds, bool& wrapped) const {
  const int count = static_cast<int>(clip_->frames.size());
  wrapped = false;
  if (count == 0) return -1;
  const int raw = RawFrame(seconds);
  if (clip_->wrapMode == GPUSkinningWrapMode::Loop) {
    wrapped = raw >= count;
    return raw % count;
  }
  return raw < count ? raw : count - 1;
}

void GPUSkinningPlayer::Update(float deltaTime) {
  if (!playing_ || !clip_ || clip_->frames.empty()) return;
  const int count = static_cast<int>(clip_->frames.size());
  const int before = frame_;
  // Whole frames passed since the last update, so that every frame's events fire across a loop.
  const std::int64_t rawBefore = RawFrame(time_);
  time_ += deltaTime;
  bool wrapped = false;
  int now = FrameAt(time_, wrapped);
  if (clip_->wrapMode == GPUSkinningWrapMode::Loop) {
    const std::int64_t rawNow = RawFrame(time_);
    const std::int64_t from = before < 0 ? 0 : rawBefore + 1;
    for (std::int64_t raw = from; raw <= rawNow; ++raw) {
      const int frame = static_cast<int>(raw % count);
      FireEvents(frame, frame);
    }
    // Keep the clock inside one round so that it never loses precision.
    if (wrapped && clip_->fps > 0) time_ = std::fmod(time_, static_cast<float>(count) / static_cast<float>(clip_->fps));
  } else if (now > before) {
    FireEvents(before + 1, now);
  }
  frame_ = now;
}

void GPUSkinningPlayer::FireEvents(int fromFrame, int toFrame) {
  if (!onAnimEvent) return;
  // Events are kept later frames first; walk them backwards for frame order.
  const auto& events = clip_->events;
  for (int frame = fromFrame; frame <= toFrame; ++frame) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->frameIndex == frame) onAnimEvent(it->eventId);
    }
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
