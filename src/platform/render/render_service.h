#pragma once
// The drawer as part of a run: opening it adds the frame's render stage (after the overlay) and, for a
// window, an input feed that hands the window's events to the input source. Runs without a window or
// snapshots never make one, and their frames have no render stage.

#include <memory>

#include "render/drawer.h"

namespace render {

class RenderService {
 public:
  // Throws RenderError as Drawer does.
  explicit RenderService(const DrawerSettings& settings);
  ~RenderService();
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  Drawer& drawer() { return *drawer_; }

 private:
  std::unique_ptr<Drawer> drawer_;
  int hook_ = 0;
  int feed_ = 0;
};

}  // namespace render
