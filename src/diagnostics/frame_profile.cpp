/*
 * Turns nested Enter and Leave calls into a flat list of timed open and close events, and files
 * Lua samples under the phases open at that moment. BeginFrame opens an outermost phase and
 * EndFrame closes whatever is still open, so the events of a finished frame pair up. Phases and
 * functions share one frame table, and its indices serve as their ids. VisitPhaseSpans replays the
 * events afterwards to work out the time of each span.
 */
#include "diagnostics/frame_profile.h"

#include <cstring>

namespace GF::Diagnostics {

// clock_ is declared before origin_, so it is already set when the first reading is taken as time
// zero.
FrameProfile::FrameProfile(Clock clock) : clock_(std::move(clock)), origin_(clock_()) {
  // Address space only, until frames fill it: no copying while a run of a few thousand frames records.
  data_.events.reserve(kReservedEvents);
}

std::uint32_t FrameProfile::PhaseId(const char* name) {
  constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;  // spreads nearby literals over the slots
  // The top 6 bits of the product pick one of the 64 slots. Names that share a slot evict each
  // other, which costs only a map lookup. A hit compares pointers, so the text behind a pointer
  // must not change.
  PhaseSlot& slot = recentPhases_[(reinterpret_cast<std::uintptr_t>(name) * kGolden) >> 58];
  if (slot.name == name) return slot.id;
  slot = {name, NamedPhaseId(name)};
  return slot.id;
}

std::uint32_t FrameProfile::NamedPhaseId(const char* name) {
  if (auto known = phaseIds_.find(name); known != phaseIds_.end()) return known->second;
  // The new id is the table's size before the push below, so the two steps must stay paired. Equal
  // text at another address gets the same id.
  auto [named, added] = phaseNames_.try_emplace(name, static_cast<std::uint32_t>(data_.frames.size()));
  if (added) data_.frames.push_back({name, "", 0});
  if (std::strcmp(name, scenix::phase::kPresent) == 0) presentId_ = named->second;
  phaseIds_.emplace(name, named->second);
  return named->second;
}

std::uint32_t FrameProfile::FunctionId(const gflua::SampledFrame& frame) {
  auto [known, added] =
      functionIds_.try_emplace({frame.name, frame.file, frame.line}, static_cast<std::uint32_t>(data_.frames.size()));
  // An empty file marks a phase, so a function without one is stored with "?" to keep IsPhase()
  // false.
  if (added) data_.frames.push_back({frame.name, frame.file.empty() ? "?" : frame.file, frame.line});
  return known->second;
}

void FrameProfile::BeginFrame(long number) {
  if (inFrame_) EndFrame();
  // Enter ignores calls outside a frame, so the flag has to be set before the frame phase opens.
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
  // The last event is a closing one, and the frame ends at its time. A frame of 16 ms with 10 ms
  // of present phases records 6 ms of work.
  const std::int64_t end = data_.events.back().atNs;
  data_.frameTimes.push_back({frameNumber_, frameStart_, end - frameStart_ - presentNs_});
  data_.endNs = end;
  inFrame_ = false;
}

void FrameProfile::Enter(const char* name) {
  if (!inFrame_) return;
  // The id is looked up before the clock is read, so the lookup's cost stays out of the phase
  // being opened.
  const std::uint32_t id = PhaseId(name);
  const std::int64_t now = Now();
  if (id == presentId_ && presentOpenedAt_ < 0) presentOpenedAt_ = now;
  open_.push_back(id);
  data_.events.push_back({id, true, now});
}

void FrameProfile::Leave() {
  if (!inFrame_ || open_.empty()) return;
  const std::uint32_t id = open_.back();
  open_.pop_back();
  const std::int64_t now = Now();
  if (presentOpenedAt_ >= 0 && id == presentId_) {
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

// Say frame opens at 0, Update runs inside it from 2 to 5, and frame closes at 10: Update is
// visited first with 3 inclusive and 3 self, then frame with 10 and 7. Spans still open at the end
// are not visited, though their paths count in the result.
std::size_t VisitPhaseSpans(const ProfileData& data, const PhaseSpanVisitor& visit) {
  // The paths as a tree, so that a span finds its path's number among its parent's few children.
  struct PathNode {
    std::uint32_t phase;
    std::size_t firstChild;
    std::size_t nextSibling;
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<PathNode> nodes;
  std::size_t firstRoot = kNone;
  struct Open {
    std::size_t node;
    std::int64_t at;
    std::int64_t childNs;
  };
  std::vector<std::uint32_t> path;
  std::vector<Open> open;
  for (const PhaseEvent& event : data.events) {
    if (event.open) {
      const std::size_t parent = open.empty() ? kNone : open.back().node;
      const std::size_t first = parent == kNone ? firstRoot : nodes[parent].firstChild;
      std::size_t node = first;
      while (node != kNone && nodes[node].phase != event.frame) node = nodes[node].nextSibling;
      if (node == kNone) {
        // Nodes refer to each other by index because push_back may move them. The index is also
        // the path's number, and the new node goes to the front of its parent's child list.
        node = nodes.size();
        nodes.push_back({event.frame, kNone, first});
        (parent == kNone ? firstRoot : nodes[parent].firstChild) = node;
      }
      path.push_back(event.frame);
      open.push_back({node, event.atNs, 0});
      continue;
    }
    if (open.empty()) continue;
    const std::int64_t inclusive = event.atNs - open.back().at;
    visit(path, open.back().node, inclusive, inclusive - open.back().childNs);
    path.pop_back();
    open.pop_back();
    if (!open.empty()) open.back().childNs += inclusive;
  }
  return nodes.size();
}

}  // namespace GF::Diagnostics
