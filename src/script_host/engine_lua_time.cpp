// Time: the engine's clocks, in seconds.
//
// Time.time, Time.deltaTime                    game time (scaled) and the last frame's share of it
// Time.unscaledTime, Time.unscaledDeltaTime    the same without the time scale
// Time.realtimeSinceStartup, Time.frameCount
// Time.timeScale, Time.fixedDeltaTime          read/write
//
//   Time.timeScale = 0   -- pauses game time: timed waits and the Lua maintenance tick wait with it

#include "gflua/gflua.h"
#include "scenix/time.h"
#include "script_host/engine_lua.h"

namespace GF {

void BindEngineTime(gflua::Env& env) {
  using scenix::Time;
  env.Class<Time>("Time")
      .StaticProperty("time", &Time::time)
      .StaticProperty("deltaTime", &Time::deltaTime)
      .StaticProperty("unscaledTime", &Time::unscaledTime)
      .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
      .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
      .StaticProperty("frameCount", &Time::frameCount)
      .StaticProperty("fixedTime", &Time::fixedTime)
      .StaticProperty("timeScale", &Time::timeScale, &Time::set_timeScale)
      .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::set_fixedDeltaTime);
}

}  // namespace GF
