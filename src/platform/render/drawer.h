#pragma once
// The 2D drawer: each frame it gathers the scene as the main camera sees it into a draw list, sorts it,
// draws it, then the UI toolkit's objects and the overlay's records over it, and presents the result in
// a window or as a PNG snapshot.
//
// It owns, in this order: SDL and its libraries, the target (window or surface, with its renderer), the
// texture and font caches; they go in reverse, so that the caches are empty before the renderer and the
// renderer is gone before SDL quits.

#include <map>
#include <memory>
#include <string>

#include "render/draw_list.h"
#include "render/font_cache.h"
#include "render/render_target.h"
#include "render/scene_gather.h"
#include "render/sdl_context.h"
#include "render/texture_cache.h"

namespace render {

struct DrawerSettings {
  bool window = false;  // a desktop window; otherwise snapshots
  int width = 0;        // pixels; 0 takes the screen's size
  int height = 0;
  std::string title = "gfhost";
  SnapshotPlan snapshots;
};

class Drawer {
 public:
  // Throws RenderError when the target cannot be made; for a window the message names --snapshot, the
  // way to look without a display.
  explicit Drawer(const DrawerSettings& settings);
  ~Drawer();
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  // Frame `frame` (from 1), when the target keeps it.
  void DrawFrame(long frame);
  void PumpEvents() { target_->PumpEvents(); }
  long presented() const { return target_->presented(); }
  SortingLayers& sortingLayers() { return layers_; }

 private:
  std::shared_ptr<scenix::Texture> TextureNamed(const std::string& name);

  std::unique_ptr<SdlContext> context_;
  std::unique_ptr<RenderTarget> target_;
  TextureCache textures_;
  FontCache fonts_;
  SortingLayers layers_;
  DrawList list_;
  // Names resolved to textures; a name that found nothing is asked again after a while, as bundles open.
  struct NamedTexture {
    std::weak_ptr<scenix::Texture> texture;
    long missedAt = -1;
  };
  std::map<std::string, NamedTexture> names_;
  long frame_ = 0;
};

}  // namespace render
