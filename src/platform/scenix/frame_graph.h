#pragma once
// A stacked frame-time graph for the drawer to show over the overlay (gfhost run --profile-graph): the
// recent frames' time by phase, which the profiler publishes after each frame. Main thread only.

#include <string>
#include <vector>

namespace scenix {

struct FrameGraphData {
  std::vector<std::string> phases;         // the legend, bottom of the stack first
  std::vector<std::vector<float>> frames;  // per frame, oldest first: milliseconds per phase, in that order
  float budgetMs = 1000.0f / 60.0f;        // drawn as a line across the graph
};

class FrameGraph {
 public:
  static void Publish(FrameGraphData data) { Holder() = {true, std::move(data)}; }
  static void Clear() { Holder() = {}; }
  // Null while none is published.
  static const FrameGraphData* Current() { return Holder().shown ? &Holder().data : nullptr; }

 private:
  struct Published {
    bool shown = false;
    FrameGraphData data;
  };
  static Published& Holder() {
    static Published published;
    return published;
  }
};

}  // namespace scenix
