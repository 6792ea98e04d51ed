#pragma once
// `gfhost run --profile FILE`: the phases of every frame (or of --profile-frames A-B) and sampled Lua
// stacks, written as speedscope JSON to FILE and as folded stacks to FILE.folded, with a summary on
// standard output when the run ends. Nothing the game does changes under the profiler: the collector
// keeps its automatic steps inside allocations, so their time shows in the stacks of the Lua code that
// allocated (and under the `__gc` finalizers), while the host's own collections are the phase
// "Lua collector". The run loop calls BeginFrame and EndFrame around each frame.

#include <deque>
#include <memory>
#include <string>

#include "app/run_options.h"
#include "diagnostics/frame_profile.h"
#include "gflua/lua_sampler.h"

namespace gfapp {

class RunProfiler {
 public:
  // Null without --profile.
  static std::unique_ptr<RunProfiler> Start(const RunOptions& options);
  explicit RunProfiler(const RunOptions& options);
  ~RunProfiler();
  RunProfiler(const RunProfiler&) = delete;
  RunProfiler& operator=(const RunProfiler&) = delete;

  void BeginFrame(long number);
  void EndFrame();
  // Writes the two files and prints the summary; false (with an error logged) when a file cannot be written.
  bool Finish();

  const GF::Diagnostics::FrameProfile& profile() const { return profile_; }

  // Frames the overlay's graph shows.
  static constexpr std::size_t kGraphFrames = 120;
  // The time between two looks at the Lua stack.
  static constexpr std::chrono::microseconds kSampleInterval{1000};

 private:
  void PublishGraph();

  std::string file_;
  long first_;
  long last_;
  std::int64_t budgetNs_;
  GF::Diagnostics::FrameProfile profile_;
  std::unique_ptr<gflua::LuaSampler> sampler_;
  // --profile-graph: the recent frames' phases for the overlay.
  bool graph_;
  std::size_t frameEvents_ = 0;              // where the frame's events begin
  std::vector<std::uint32_t> graphPhases_;   // the legend, in the order the phases first came
  std::deque<std::vector<float>> graphFrames_;
};

// "A-B" (1 <= A <= B) as the first and last frame to record; false for anything else.
bool ParseFrameRange(const std::string& text, long& first, long& last);

}  // namespace gfapp
