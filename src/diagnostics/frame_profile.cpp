#include "diagnostics/frame_profile.h"

#include <cstring>

namespace GF::Diagnostics {

FrameProfile::FrameProfile(Clock clock) : clock_(std::move(clock)), origin_(clock_()) {}

std::uint32_t FrameProfile::PhaseId(const char* name) {
  if (auto known = phaseIds_.find(name); known != phaseIds_.end()) return known->second;
  auto [named, added] = phaseNames_.try_emplace(name, static_cast<std::uint32_t>(data_.frames.size()));
  if (added) data_.frames.push_back({name, "", 0});
  phaseIds_.emplace(name, named->second);
  return named->second;
}

std::uint32_t FrameProfile::FunctionId(const gflua::SampledFrame& frame) {
  auto [known, added] =
      functionIds_.try_emplace({frame.name, frame.file, frame.line}, static_cast<std::uint32_t>(data_.frames.size()));
  if (added) data_.frames.push_back({frame.name, frame.file.empty() ? "?" : frame.file, frame.line});
  return known->second;
}

void FrameProfile::BeginFrame(long number) {
  if (inFrame_) EndFrame();
  inFrame_ = true;
  frameNumber_ = number;
  presentNs_ = 0;
  frameStart_ = Now();
  Enter(kFramePhase);
}

void FrameProfile::EndFrame() {
  if (!inFrame_) return;
  // A phase left open (a mark skipped by a longjmp cannot happen in C++, but a recorder installed in
  // the middle of a scope can) closes with the frame.
  while (!open_.empty()) Leave();
  const std::int64_t end = data_.events.back().atNs;
  data_.frameTimes.push_back({frameNumber_, frameStart_, end - frameStart_ - presentNs_});
  data_.endNs = end;
  inFrame_ = false;
}

void FrameProfile::Enter(const char* name) {
  if (!inFrame_) return;
  const std::uint32_t id = PhaseId(name);
  const std::int64_t now = Now();
  if (std::strcmp(name, scenix::phase::kPresent) == 0 && presentOpenedAt_ < 0) presentOpenedAt_ = now;
  open_.push_back(id);
  data_.events.push_back({id, true, now});
}

void FrameProfile::Leave() {
  if (!inFrame_ || open_.empty()) return;
  const std::uint32_t id = open_.back();
  open_.pop_back();
  const std::int64_t now = Now();
  if (presentOpenedAt_ >= 0 && data_.frames[id].name == scenix::phase::kPresent) {
    presentNs_ += now - presentOpenedAt_;
    presentOpenedAt_ = -1;
  }
  data_.events.push_back({id, false, now});
}

void FrameProfile::AddSample(const std::vector<gflua::SampledFrame>& luaStack, std::chrono::nanoseconds weight) {
  if (!inFrame_) return;
  stack_.assign(open_.begin(), open_.end());
  for (const gflua::SampledFrame& frame : luaStack) stack_.push_back(FunctionId(frame));
  data_.samples.push_back({stack_, weight.count(), Now()});
}

void VisitPhaseSpans(const ProfileData& data, const PhaseSpanVisitor& visit) {
  struct Open {
    std::int64_t at;
    std::int64_t childNs;
  };
  std::vector<std::uint32_t> path;
  std::vector<Open> open;
  for (const PhaseEvent& event : data.events) {
    if (event.open) {
      path.push_back(event.frame);
      open.push_back({event.atNs, 0});
      continue;
    }
    if (open.empty()) continue;
    const std::int64_t inclusive = event.atNs - open.back().at;
    visit(path, inclusive, inclusive - open.back().childNs);
    path.pop_back();
    open.pop_back();
    if (!open.empty()) open.back().childNs += inclusive;
  }
}

}  // namespace GF::Diagnostics
