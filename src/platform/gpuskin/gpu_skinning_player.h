#pragma once
// The GPU-skinning player: plays the clips of a bake by name on its mesh renderer, on game time. A clip's
// frame is its time times fps (wrapped for Loop, held on the last frame for Once); each frame reached
// fires its events in frame order, every loop round again. Scripts may edit the bake's records at any time
// (from an event listener too): the player finds its clip by name in them on every update, and holds
// still while none has that name. Tinting sets the tint colour and strength on the renderer's own
// material; untinting clears them.
//
// GPUSkinningPlayerMono is the component: it holds the bake (anim), its player and mesh renderer, and
// steps the player once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gpuskin/gpu_skinning_animation.h"
#include "scenix/color.h"
#include "scenix/component.h"

namespace scenix {
class MeshRenderer;
}

namespace gpuskin {

class GPUSkinningPlayer {
 public:
  // eventId of a frame event reached.
  using EventListener = std::function<void(int eventId)>;

  GPUSkinningPlayer(std::shared_ptr<GPUSkinningAnimation> anim, std::shared_ptr<scenix::MeshRenderer> renderer);

  // Plays the clip of that name from its start; the clip already playing goes on unless restart is set.
  // An unknown name logs an error and changes nothing.
  void Play(const std::string& clipName, bool restart = false);
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // "" before any clip played.
  const std::string& playingClipName() const;
  // Seconds into the clip, and the baked frame shown.
  float time() const { return time_; }
  int frameIndex() const { return frame_; }
  // Advances the playing clip; the component calls it with the frame time.
  void Update(float deltaTime);

  void SetColor(const scenix::Color& color, float strength);
  void ResetColor();
  bool isTinted() const { return tinted_; }

  int sortingOrder() const;
  void set_sortingOrder(int order);
  const std::shared_ptr<scenix::MeshRenderer>& meshRenderer() const { return renderer_; }
  const std::shared_ptr<GPUSkinningAnimation>& anim() const { return anim_; }

  EventListener onAnimEvent;

 private:
  const GPUSkinningClip* PlayingClip() const;
  static int RawFrame(const GPUSkinningClip& clip, float seconds);  // whole frames at the clip's rate, unwrapped
  static int FrameAt(const GPUSkinningClip& clip, float seconds, bool& wrapped);
  // Fires the events of the unwrapped frames first..last (each taken modulo count), in frame order.
  void FireEvents(std::int64_t first, std::int64_t last, int count);

  std::shared_ptr<GPUSkinningAnimation> anim_;
  std::shared_ptr<scenix::MeshRenderer> renderer_;
  std::string clipName_;  // "" before any clip played
  unsigned starts_ = 0;   // counts the clips started, so an event walk sees a listener's Play
  float time_ = 0;
  int frame_ = -1;
  bool playing_ = false;
  bool tinted_ = false;
};

class GPUSkinningPlayerMono final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<GPUSkinningAnimation> anim;
  std::string defaultPlayingClip;  // played when the player is made, if set

  // The player, made on first use once anim is set (null until then); it uses the mesh renderer on
  // this game object, adding one when there is none.
  std::shared_ptr<GPUSkinningPlayer> Player();

  void Update() override;

 private:
  std::shared_ptr<GPUSkinningPlayer> player_;
};

// Registers the player component with scenix's component registry.
void RegisterGpuSkinningComponents();

}  // namespace gpuskin
