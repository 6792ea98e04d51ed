#pragma once
// Named stretches of a frame ("physics", "GlobalUpdate", "drawer", ...) for a profiler to time. Code
// marks a phase with a PhaseScope; nothing is recorded, and a scope costs one test of a pointer, unless a
// recorder is installed (gfhost run --profile). Phases nest. Main thread only.

namespace scenix {

class PhaseRecorder {
 public:
  virtual ~PhaseRecorder() = default;
  // name is a string with static storage: recorders keep the pointer.
  virtual void Enter(const char* name) = 0;
  virtual void Leave() = 0;
};

namespace detail {
inline PhaseRecorder* phaseRecorder = nullptr;
}  // namespace detail

// Installs the recorder (null: none). Between frames only, so that every Enter has its Leave.
inline void SetPhaseRecorder(PhaseRecorder* recorder) { detail::phaseRecorder = recorder; }

class PhaseScope {
 public:
  explicit PhaseScope(const char* name) : recorder_(detail::phaseRecorder) {
    if (recorder_) [[unlikely]] recorder_->Enter(name);
  }
  ~PhaseScope() {
    if (recorder_) [[unlikely]] recorder_->Leave();
  }
  PhaseScope(const PhaseScope&) = delete;
  PhaseScope& operator=(const PhaseScope&) = delete;

 private:
  PhaseRecorder* recorder_;
};

// The phases the host marks, by the names profiles show.
namespace phase {
inline constexpr const char* kPhysicsSteps = "physics steps";      // the whole fixed-step loop of a frame
inline constexpr const char* kFixedUpdate = "FixedUpdate";
inline constexpr const char* kPhysicsRoutines = "routines (physics step)";
inline constexpr const char* kPhysics = "physics";                 // the worlds' simulation
inline constexpr const char* kTriggers = "trigger delivery";
inline constexpr const char* kInput = "input";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kUpdate = "Update";
inline constexpr const char* kRoutines = "routines";
inline constexpr const char* kDelayedCall = "delayed call";
inline constexpr const char* kServices = "services";              // tweens, web requests, scene loads
inline constexpr const char* kWebRequests = "web requests";
inline constexpr const char* kTweens = "tweens";
inline constexpr const char* kLateUpdate = "LateUpdate";
inline constexpr const char* kOnGUI = "OnGUI";
inline constexpr const char* kUiToolkit = "UI toolkit";
inline constexpr const char* kDrawer = "drawer";
inline constexpr const char* kPresent = "present";                 // handing the picture over (vsync waits here)
inline constexpr const char* kEndOfFrameRoutines = "routines (end of frame)";
inline constexpr const char* kDestroy = "destroy";
inline constexpr const char* kAssetQueue = "asset queue";
inline constexpr const char* kHotUpdate = "hot update";
inline constexpr const char* kSocketJobs = "socket completions";
inline constexpr const char* kGlobalUpdate = "GlobalUpdate";
inline constexpr const char* kGlobalFixedUpdate = "GlobalFixedUpdate";
inline constexpr const char* kGlobalLateUpdate = "GlobalLateUpdate";
inline constexpr const char* kLuaCollector = "Lua collector";     // the host's own collections (the maintenance tick)
}  // namespace phase

}  // namespace scenix
