/*
 * Profiles a range of a run's frames by gathering engine phase events and Lua stack samples in one
 * profile object. The run loop puts BeginFrame and EndFrame around each step, and the phase
 * recorder is connected only between them and only for frames in the range. With the graph on,
 * each recorded frame also becomes a column of the overlay's frame graph. Finish comes once, after
 * the loop, to stop the sampling, write both files and print the summary.
 */
#include "app/run_profile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "diagnostics/profile_files.h"
#include "diagnostics/profile_summary.h"
#include "scenix/frame_graph.h"
#include "scenix/log.h"

namespace gfapp {
namespace {

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool WriteProfileFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) write(out);
  // Closing flushes the last buffered bytes, so a write that fails only then, as on a full disk,
  // is still seen by the test below.
  out.close();
  if (out) return true;
  scenix::Log::Error("gfhost: --profile: cannot write {0}", path);
  return false;
}

}  // namespace

bool ParseFrameRange(const std::string& text, long& first, long& last) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) return false;
  auto number = [](std::string_view part, long& out) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc() && end == part.data() + part.size() && out >= 1;
  };
  const std::string_view all(text);
  // The outputs may have changed even when the answer is false: "20-10" fills both before the
  // order test fails. "5--3" is refused because its second number, -3, is below 1.
  return number(all.substr(0, dash), first) && number(all.substr(dash + 1), last) && first <= last;
}

std::unique_ptr<RunProfiler> RunProfiler::Start(const RunOptions& options) {
  if (options.profileFile.empty()) return nullptr;
  return std::make_unique<RunProfiler>(options);
}

RunProfiler::RunProfiler(const RunOptions& options)
    : file_(options.profileFile),
      first_(options.profileFirst),
      last_(options.profileLast),
      budgetNs_(1'000'000'000LL / options.fps),
      profile_(SteadyNs),
      graph_(options.profileGraph) {
  // The callback holds this, so the profiler must not move while the sampler lives.
  sampler_ = std::make_unique<gflua::LuaSampler>(
      kSampleInterval, [this](const std::vector<gflua::SampledFrame>& stack, std::chrono::nanoseconds weight) {
        profile_.AddSample(stack, weight);
      });
}

RunProfiler::~RunProfiler() {
  // The recorder points at a member of this object, so it is disconnected before that member is
  // destroyed.
  scenix::SetPhaseRecorder(nullptr);
  scenix::FrameGraph::Clear();
}

void RunProfiler::BeginFrame(long number) {
  if (number < first_ || (last_ > 0 && number > last_)) return;
  // Marks where this frame's events begin in a list that keeps growing. It is read before the
  // profile opens the frame, so that the frame's own opening event is included, which PublishGraph
  // needs to judge depth.
  frameEvents_ = profile_.data().events.size();
  profile_.BeginFrame(number);
  scenix::SetPhaseRecorder(&profile_);
}

void RunProfiler::EndFrame() {
  if (!profile_.InFrame()) return;
  scenix::SetPhaseRecorder(nullptr);
  profile_.EndFrame();
  if (graph_) PublishGraph();
}

// The phases right inside the frame, each without the display's present inside it.
void RunProfiler::PublishGraph() {
  const GF::Diagnostics::ProfileData& data = profile_.data();
  std::map<std::uint32_t, std::int64_t> times;
  std::vector<std::pair<std::uint32_t, std::int64_t>> open;  // the phase and when it opened
  for (std::size_t i = frameEvents_; i < data.events.size(); ++i) {
    const GF::Diagnostics::PhaseEvent& event = data.events[i];
    if (event.open) {
      open.emplace_back(event.frame, event.atNs);
      continue;
    }
    if (open.empty()) continue;
    const std::int64_t span = event.atNs - open.back().second;
    open.pop_back();
    // After the pop, a single open entry is the frame itself, so the phase just closed lay
    // directly inside it. Repeated phases add up.
    if (open.size() == 1) times[event.frame] += span;
    // A present nested deeper is taken off the top phase around it. If that phase lasts 12 ms with
    // 9 ms of present inside, it holds -9 first, as the inner one closes earlier, and ends at 3.
    if (open.size() > 1 && data.frames[event.frame].name == scenix::phase::kPresent) times[open[1].first] -= span;
  }
  // Phases keep their place in graphPhases_ and new ones go at the end, so older columns remain
  // valid, only shorter. A known phase that did not run stays 0.
  std::vector<float> column(graphPhases_.size(), 0.0f);
  for (const auto& [phase, ns] : times) {
    auto place = std::find(graphPhases_.begin(), graphPhases_.end(), phase);
    if (place == graphPhases_.end()) {
      graphPhases_.push_back(phase);
      column.push_back(0.0f);
      place = graphPhases_.end() - 1;
    }
    column[static_cast<std::size_t>(place - graphPhases_.begin())] = static_cast<float>(ns) / 1e6f;
  }
  graphFrames_.push_back(std::move(column));
  if (graphFrames_.size() > kGraphFrames) graphFrames_.pop_front();
  scenix::FrameGraphData graph;
  for (std::uint32_t phase : graphPhases_) graph.phases.push_back(data.frames[phase].name);
  graph.frames.assign(graphFrames_.begin(), graphFrames_.end());
  graph.budgetMs = static_cast<float>(budgetNs_) / 1e6f;
  scenix::FrameGraph::Publish(std::move(graph));
}

bool RunProfiler::Finish() {
  scenix::SetPhaseRecorder(nullptr);
  profile_.EndFrame();
  // The sampler adds to the same profile, so it is stopped before the data is read.
  sampler_.reset();
  const GF::Diagnostics::ProfileData& data = profile_.data();
  const std::string name = std::filesystem::path(file_).filename().string();
  // If the first file fails, the second is not tried; the summary is printed either way.
  const bool written =
      WriteProfileFile(file_, [&](std::ostream& out) { GF::Diagnostics::WriteSpeedscope(data, name, out); }) &&
      WriteProfileFile(file_ + ".folded", [&](std::ostream& out) { GF::Diagnostics::WriteFoldedStacks(data, out); });
  std::string summary = GF::Diagnostics::ProfileSummary(data, budgetNs_);
  if (written) summary += "profile: written to " + file_ + " (speedscope) and " + file_ + ".folded\n";
  std::fputs(summary.c_str(), stdout);
  std::fflush(stdout);
  return written;
}

}  // namespace gfapp
