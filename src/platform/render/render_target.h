#pragma once
// Where a frame is drawn: a window on the desktop or a surface in memory written out as PNG files.

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace render {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual SDL_Renderer* renderer() const = 0;
  // Whether frame `frame` (counted from 1) is drawn at all: a snapshot target skips the frames it keeps no
  // picture of.
  virtual bool Wants(long frame) const = 0;
  // Shows or stores the frame just drawn.
  virtual void Present(long frame) = 0;
  // Hands the desktop's events to the input source (a window's mouse, keys, resizing and closing).
  virtual void PumpEvents() {}
  // Frames shown so far.
  virtual long presented() const = 0;
};

// An SDL window of this size (pixels), with the hardware renderer when there is one and vsync; the
// software renderer otherwise. Throws RenderError when no window can open.
std::unique_ptr<RenderTarget> OpenWindow(int width, int height, const std::string& title);

// Which frames a snapshot run keeps: every `every`-th (0: none by period) and those listed.
struct SnapshotPlan {
  std::string directory;
  long every = 0;
  std::vector<long> at;
  bool Keeps(long frame) const;
};

// The software renderer into a surface of this size; kept frames are written as
// "<directory>/frame-<number, 6 digits>.png". Throws RenderError when the directory cannot be made.
// With no directory every frame is drawn and none is written (measuring the drawer).
std::unique_ptr<RenderTarget> OpenSnapshots(int width, int height, SnapshotPlan plan);

// The file name a kept frame is written to.
std::string SnapshotFileName(long frame);

}  // namespace render
