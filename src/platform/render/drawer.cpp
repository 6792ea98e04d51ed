/*
 * Runs one frame from clearing the target to presenting it. The constructor opens SDL, then the
 * target, and points the UI toolkit's text measure at the font cache. DrawFrame gathers the scene
 * into a list, sorts it, paints each entry by its type, then lays the UI, the overlay and the
 * frame graph on top. Texture names met while gathering go through TextureNamed, which remembers
 * hits and recent misses by frame number.
 */
#include "render/drawer.h"

#include <SDL.h>

#include <type_traits>

#include "render/camera_view.h"
#include "render/overlay_passes.h"
#include "render/passes.h"
#include "scenix/frame_phases.h"
#include "scenix/screen.h"

namespace render {
namespace {

constexpr long kRetryMissingTextureFrames = 30;
const SDL_Color kClearColour{49, 77, 121, 255};  // the engine's default camera background

std::unique_ptr<RenderTarget> OpenTarget(const DrawerSettings& settings) {
  // Each side falls back on its own: a width of 800 with a height of 0 gives 800 by the screen's
  // height.
  const int width = settings.width > 0 ? settings.width : scenix::Screen::width();
  const int height = settings.height > 0 ? settings.height : scenix::Screen::height();
  if (!settings.window) return OpenSnapshots(width, height, settings.snapshots);
  return OpenWindow(width, height, settings.title);
}

// A window that cannot open says how to look without one.
template <class Make>
auto NamingSnapshots(bool window, Make make) {
  try {
    return make();
  } catch (const RenderError& error) {
    if (!window) throw;
    throw RenderError(std::string("cannot open a window (") + error.what() +
                      "); without a display, --snapshot DIR renders the frames to PNG files");
  }
}

}  // namespace

Drawer::Drawer(const DrawerSettings& settings)
    : context_(NamingSnapshots(settings.window, [&] { return std::make_unique<SdlContext>(settings.window); })),
      target_(NamingSnapshots(settings.window, [&] { return OpenTarget(settings); })),
      textures_(target_->renderer()) {
  if (!settings.window && settings.width > 0 && settings.height > 0) {
    scenix::Screen::SetResolution(settings.width, settings.height);
  }
  paneui::SetTextMeasure(UiTextMeasure(fonts_));
}

// The measure was built from fonts_, so it is withdrawn before the members are destroyed.
Drawer::~Drawer() { paneui::SetTextMeasure(nullptr); }

std::shared_ptr<scenix::Texture> Drawer::TextureNamed(const std::string& name) {
  NamedTexture& named = names_[name];
  if (auto texture = named.texture.lock(); texture && !texture->IsDestroyed()) return texture;
  // A name missed at frame 10 gives null without a search until frame 40, when the difference is
  // no longer below 30; -1 means no miss is on record.
  if (named.missedAt >= 0 && frame_ - named.missedAt < kRetryMissingTextureFrames) return nullptr;
  auto found = FindTexture(name);
  named.texture = found;
  named.missedAt = found ? -1 : frame_;
  return found;
}

void Drawer::DrawFrame(long frame) {
  frame_ = frame;
  if (!target_->Wants(frame)) return;
  scenix::PhaseScope drawing(scenix::phase::kDrawer);
  SDL_Renderer* renderer = target_->renderer();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_SetRenderDrawColor(renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
  SDL_RenderClear(renderer);

  textures_.Prune();
  list_.Clear();
  auto camera = scenix::Camera::main();
  // With no main camera the view is invalid and the gathering adds nothing, but the UI and
  // overlays are still drawn on the cleared target.
  const CameraView view(camera.get(), height);
  GatherScene(view, layers_, [this](const std::string& name) { return TextureNamed(name); }, list_);
  list_.Sort();

  Painter painter{renderer, textures_, fonts_};
  for (const DrawEntry& entry : list_.entries()) {
    std::visit(
        [&](const auto& item) {
          using Item = std::decay_t<decltype(item)>;
          if constexpr (std::is_same_v<Item, SpriteDraw>) DrawSprite(painter, item);
          if constexpr (std::is_same_v<Item, PolylineDraw>) DrawPolyline(painter, item);
          if constexpr (std::is_same_v<Item, BoundsDraw>) DrawBounds(painter, item);
          if constexpr (std::is_same_v<Item, TextDraw>) DrawText(painter, item);
          if constexpr (std::is_same_v<Item, PointsDraw>) DrawPoints(painter, item);
        },
        entry.item);
  }
  // Entries share ownership of their textures and fonts, so emptying the list here lets go of them
  // before the next frame.
  list_.Clear();
  DrawUI(painter, width, height);
  DrawOverlay(painter);
  DrawFrameGraph(painter, width);
  scenix::PhaseScope present(scenix::phase::kPresent);
  target_->Present(frame);
}

}  // namespace render
