// MemoryProfiler and GF.Utils.FPS for the scripts.
//
//   local fps = GF.Utils.FPS.Inst
//   if fps.avg < 25 then Quality.Lower() end
//   Debug.Log(MemoryProfiler.GetByteLengthString(4096))   -- 4.00 KB

#include "diagnostics/diagnostics_lua.h"

#include "diagnostics/fps.h"
#include "diagnostics/memory_profiler.h"
#include "gflua/gflua.h"

namespace GF {

void BindDiagnostics(gflua::Env& env) {
  env.Class<MemoryProfiler>("MemoryProfiler")
      .Base<scenix::MonoBehaviour>()
      .Static("GetByteLengthString", &MemoryProfiler::GetByteLengthString,
          "byteLength -> string  a byte count as readable text");
  env.Class<Utils::FPS>("GF.Utils.FPS")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return Utils::FPS::Inst(); }, "the frame-rate overlay")
      .Field("avg", &Utils::FPS::avg, "the average frame rate")
      .Field("minimum", &Utils::FPS::minimum, "the lowest frame rate")
      .Field("maximum", &Utils::FPS::maximum, "the highest frame rate")
      .Method("Clear", &Utils::FPS::Clear, "starts the measurement again");
}

}  // namespace GF
