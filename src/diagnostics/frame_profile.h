#pragma once
// What `gfhost run --profile` records: the phases of every recorded frame as they open and close, and
// sampled Lua stacks below the phase they were taken in. The profile is written as speedscope's JSON
// and as folded stacks (profile_files.h), and summed up at the end of the run (profile_summary.h).

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "gflua/lua_sampler.h"
#include "scenix/frame_phases.h"

namespace GF::Diagnostics {

// One entry of the profile's frame table: a phase (file empty) or a Lua or native function.
struct ProfileFrame {
  std::string name;
  std::string file;
  int line = 0;
  bool IsPhase() const { return file.empty(); }
};

struct PhaseEvent {
  std::uint32_t frame;  // index into the frame table
  bool open;
  std::int64_t atNs;    // since the profile began
};

struct StackSample {
  std::vector<std::uint32_t> stack;  // outermost first: the open phases, then the Lua stack
  std::int64_t weightNs;
  std::int64_t atNs;
};

struct FrameRecord {
  long number;            // counted from 1, as --frames and --snapshot-at count
  std::int64_t startNs;
  std::int64_t workNs;    // the frame's time without its "present" phases (the display's wait)
};

struct ProfileData {
  std::vector<ProfileFrame> frames;
  std::vector<PhaseEvent> events;
  std::vector<StackSample> samples;
  std::vector<FrameRecord> frameTimes;
  std::int64_t endNs = 0;
};

// Records frames between BeginFrame and EndFrame; phases outside them are not recorded. The clock gives
// nanoseconds on a steady scale (tests step their own).
class FrameProfile : public scenix::PhaseRecorder {
 public:
  using Clock = std::function<std::int64_t()>;
  static constexpr const char* kFramePhase = "frame";
  static constexpr std::size_t kReservedEvents = 1 << 17;

  explicit FrameProfile(Clock clock);

  void BeginFrame(long number);
  void EndFrame();
  bool InFrame() const { return inFrame_; }

  void Enter(const char* name) override;
  void Leave() override;
  // A Lua stack sampled now, filed under the phases open now. Outside a frame it is dropped.
  void AddSample(const std::vector<gflua::SampledFrame>& luaStack, std::chrono::nanoseconds weight);

  // The open phases, outermost first (the overlay's graph reads the finished frame instead).
  const std::vector<std::uint32_t>& openPhases() const { return open_; }
  const ProfileData& data() const { return data_; }
  std::int64_t Now() const { return clock_() - origin_; }

 private:
  std::uint32_t PhaseId(const char* name);
  std::uint32_t NamedPhaseId(const char* name);
  std::uint32_t FunctionId(const gflua::SampledFrame& frame);

  Clock clock_;
  std::int64_t origin_;
  ProfileData data_;
  // A phase's id by the pointer its marks pass: a few recent ones at hand, the rest in the map.
  struct PhaseSlot {
    const char* name = nullptr;
    std::uint32_t id = 0;
  };
  std::array<PhaseSlot, 64> recentPhases_{};  // by the pointer's hash, 6 bits
  std::unordered_map<const char*, std::uint32_t> phaseIds_;
  std::map<std::string, std::uint32_t, std::less<>> phaseNames_;  // the same text from elsewhere
  std::map<std::tuple<std::string, std::string, int>, std::uint32_t> functionIds_;
  std::vector<std::uint32_t> open_;
  std::vector<std::uint32_t> stack_;  // reused by AddSample
  bool inFrame_ = false;
  long frameNumber_ = 0;
  std::int64_t frameStart_ = 0;
  std::int64_t presentNs_ = 0;
  std::int64_t presentOpenedAt_ = -1;
  std::uint32_t presentId_ = static_cast<std::uint32_t>(-1);  // none until a present phase opens
};

// Every closed phase span of the profile, in closing order: the path of phases from the outermost to
// the span's own, a number for that path (the same for every span on the same path, counted from 0 in
// the order the paths first open), and its time with and without the spans inside it.
using PhaseSpanVisitor = std::function<void(const std::vector<std::uint32_t>& path, std::size_t pathId,
                                            std::int64_t inclusiveNs, std::int64_t selfNs)>;
// Returns how many paths there are.
std::size_t VisitPhaseSpans(const ProfileData& data, const PhaseSpanVisitor& visit);

}  // namespace GF::Diagnostics
