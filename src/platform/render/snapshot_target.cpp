// Offscreen frames: the software renderer draws into a surface, which needs no display and gives the
// same pixels on every machine; kept frames go to PNG files.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "render/render_target.h"
#include "render/sdl_context.h"
#include "scenix/log.h"

namespace render {
namespace {

class SnapshotTarget final : public RenderTarget {
 public:
  SnapshotTarget(int width, int height, SnapshotPlan plan) : plan_(std::move(plan)) {
    std::error_code error;
    // An empty directory means frames are drawn but not written. The error code then stays clear,
    // as it does when the folder already exists.
    if (!plan_.directory.empty()) std::filesystem::create_directories(plan_.directory, error);
    if (error) throw RenderError("cannot make the snapshot folder " + plan_.directory + ": " + error.message());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) ThrowSdlError("SDL_CreateRGBSurfaceWithFormat");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      // The destructor does not run when a constructor throws, so the surface has to be released
      // by hand.
      SDL_FreeSurface(surface_);
      ThrowSdlError("SDL_CreateSoftwareRenderer");
    }
  }
  ~SnapshotTarget() override {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  SDL_Renderer* renderer() const override { return renderer_; }
  bool Wants(long frame) const override { return plan_.directory.empty() || plan_.Keeps(frame); }
  long presented() const override { return presented_; }

  void Present(long frame) override {
    // SDL may hold draw calls back in a batch; presenting flushes them into the surface, so this
    // must come before the save.
    SDL_RenderPresent(renderer_);
    ++presented_;
    if (plan_.directory.empty()) return;
    const std::string path = (std::filesystem::path(plan_.directory) / SnapshotFileName(frame)).string();
    // A failed write is logged and the run goes on; the frame still counts as presented.
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
      scenix::Log::Error("snapshot: cannot write {0}: {1}", path, SDL_GetError());
    }
  }

 private:
  SnapshotPlan plan_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  long presented_ = 0;
};

}  // namespace

bool SnapshotPlan::Keeps(long frame) const {
  // Testing every first avoids a division by zero and lets 0 switch the interval off. With every =
  // 30, frames 0, 30 and 60 are kept.
  if (every > 0 && frame % every == 0) return true;
  return std::find(at.begin(), at.end(), frame) != at.end();
}

// Frame 42 becomes frame-000042.png, so names sort in frame order up to six digits.
std::string SnapshotFileName(long frame) { return fmt::format("frame-{:06d}.png", frame); }

std::unique_ptr<RenderTarget> OpenSnapshots(int width, int height, SnapshotPlan plan) {
  return std::make_unique<SnapshotTarget>(width, height, std::move(plan));
}

}  // namespace render
