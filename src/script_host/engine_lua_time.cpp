// Time: the engine's clocks, in seconds.
//
//   Time.timeScale = 0   -- pauses game time: timed waits and the Lua maintenance tick wait with it

#include "gflua/gflua.h"
#include "scenix/time.h"
#include "script_host/engine_lua.h"

namespace GF {

// Exposes the clocks as static properties whose getters are called on each read, so the script
// side keeps no copy of the time that could go stale.
void BindEngineTime(gflua::Env& env) {
  using scenix::Time;
  // Only timeScale, fixedDeltaTime and maximumDeltaTime have setters; the rest are read-only.
  // While timeScale is 0, a countdown that must go on, such as one in a pause menu, should use
  // unscaledTime or unscaledDeltaTime, because time and deltaTime follow game time.
  env.Class<Time>("Time")
      .StaticProperty("time", &Time::time, "game time in seconds")
      .StaticProperty("deltaTime", &Time::deltaTime, "frame time in seconds")
      .StaticProperty("unscaledTime", &Time::unscaledTime, "real time in seconds")
      .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime, "the unscaled duration of the last frame")
      .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup, "real time since start")
      .StaticProperty("frameCount", &Time::frameCount, "frames since start")
      .StaticProperty("fixedTime", &Time::fixedTime, "game time of the current physics step")
      .StaticProperty("timeScale", &Time::timeScale, &Time::set_timeScale, "the speed of game time")
      .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::set_fixedDeltaTime, "seconds per physics step")
      .StaticProperty("maximumDeltaTime", &Time::maximumDeltaTime, &Time::set_maximumDeltaTime,
                      "the most game time one frame counts")
      .StaticProperty("inFixedTimeStep", &Time::inFixedTimeStep, "whether a physics step is running");
}

}  // namespace GF
