// Random (the engine's seeded generator) and SystemInfo (what the device says about itself).
//
//   local damage = Random.Range(8, 12)
//   if SystemInfo.systemMemorySize < 2048 then quality = "low" end

#include <cstdint>

#include "gflua/gflua.h"
#include "scenix/random.h"
#include "scenix/system_info.h"
#include "script_host/engine_lua.h"

namespace GF {

// Exposes the random generator and the device facts as static members. Properties are backed by
// functions, so reading one in a script makes a call into the engine.
void BindEngineSystem(gflua::Env& env) {
  using scenix::Random;
  // Range and value share one function: value is Range(0.0f, 1.0f). Each read of value is a new
  // draw, so a script that needs the same number twice has to keep it in a local. InitState
  // converts the signed Lua integer to 64 unsigned bits; a negative seed wraps round, so -1
  // becomes 18446744073709551615 and remains distinct from 1.
  env.Class<Random>("Random")
      .Static("Range", &Random::Range, "min, max -> number  uniform between both ends, included")
      .Static("InitState", [](lua_Integer seed) { Random::InitState(static_cast<std::uint64_t>(seed)); },
              "seed  makes the numbers that follow repeat for the same seed")
      .StaticProperty("value", [] { return Random::Range(0.0f, 1.0f); }, "uniform in 0..1, both included");
  using scenix::SystemInfo;
  // None of these properties has a setter. A frequency of 0 stands for unknown, so a script should
  // test for it before comparing: against a minimum of 1500, an unknown processor would otherwise
  // count as a slow one.
  env.Class<SystemInfo>("SystemInfo")
      .StaticProperty("deviceModel", &SystemInfo::deviceModel, "the device's model name")
      .StaticProperty("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier, "the device's identifier")
      .StaticProperty("graphicsDeviceName", &SystemInfo::graphicsDeviceName, "the graphics processor's name")
      .StaticProperty("systemMemorySize", &SystemInfo::systemMemorySize, "the memory in megabytes")
      .StaticProperty("processorCount", &SystemInfo::processorCount, "the number of processor cores")
      .StaticProperty("processorFrequency", &SystemInfo::processorFrequency,
                      "the processor's frequency in MHz; 0 when unknown")
      .StaticProperty("supportsInstancing", &SystemInfo::supportsInstancing, "whether instanced drawing works")
      .Static("SupportsTextureFormat", &SystemInfo::SupportsTextureFormat,
              "format -> boolean  whether the graphics take a texture format");
}

}  // namespace GF
