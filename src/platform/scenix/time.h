#pragma once
// The engine's clocks, read by everyone and advanced only by the player loop.
//   time / deltaTime            game time: scaled by timeScale; a frame counts at most maximumDeltaTime
//   unscaledTime / ...DeltaTime the same without the scale (and without the cap)
//   realtimeSinceStartup        real seconds since the engine started (or was reset)
//   fixedDeltaTime / fixedTime  the physics step (0.02 s of game time) and the time of the last one
// During a physics step, time reads fixedTime and deltaTime reads fixedDeltaTime, as in the engine.

namespace scenix {

class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedDeltaTime();
  // Refuses (with an error) a step below 0.0001 s.
  static void set_fixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  // Refuses (with an error) a scale outside 0..100.
  static void set_timeScale(float scale);
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
  static int frameCount();
  static bool inFixedTimeStep();
};

namespace detail {

// The state behind Time; the player loop drives it (engine-internal).
struct FrameTime {
  double origin = 0.0;         // the clock reading that is real time 0
  double last_reading = 0.0;   // the clock reading at the last frame
  double realtime = 0.0;
  double unscaled_delta = 0.0;
  double unscaled_time = 0.0;
  double delta = 0.0;
  double time = 0.0;
  double fixed_delta = 0.02;
  double fixed_time = 0.0;
  double time_scale = 1.0;
  double maximum_delta = 1.0 / 3.0;
  int frame_count = 0;
  bool in_frame = false;
  bool in_fixed_step = false;

  static FrameTime& Current();

  // Back to zero with `now` as the new origin (engine start or reset).
  void Restart(double now);
  // A new clock: real time goes on from where it is, measured from `now`.
  void Rebase(double now);
  void BeginFrame(double now);
  // Enters the next physics step when the game time holds one more; false when it does not.
  bool BeginFixedStep();
  void EndFixedStep() { in_fixed_step = false; }
  void EndFrame() {
    ++frame_count;
    in_frame = false;
  }
  // The index of the frame that is running, or of the last one that ran when called between frames.
  int CurrentFrame() const { return in_frame ? frame_count : frame_count - 1; }
};

}  // namespace detail

}  // namespace scenix
