// MemoryProfiler and GF.Utils.FPS for the scripts.
//
//   local fps = GF.Utils.FPS.Inst
//   if fps.avg < 25 then Quality.Lower() end
//   Debug.Log(MemoryProfiler.GetByteLengthString(4096))   -- 4.00 KB

#include "diagnostics/diagnostics_lua.h"

#include "diagnostics/fps.h"
#include "diagnostics/memory_profiler.h"
#include "gflua/gflua.h"
#include "script_host/faces/component_face.h"

namespace GF {

void BindDiagnostics(gflua::Env& env) {
  // The function is static, so scripts need no live MemoryProfiler to format a count. The panel's
  // own members get no entry here.
  ComponentFace<MemoryProfiler>(env)
      .Static("GetByteLengthString", &MemoryProfiler::GetByteLengthString,
          "byteLength -> string  a byte count as text: \"512 Bytes\" below 1024, else two decimals and KB, MB, GB, TB, "
          "PB or EB (\"1.50 KB\")");
  // The lambda fetches the singleton at each read of Inst, so binding alone does not create the
  // meter. The avg, minimum and maximum figures are registered as fields in
  // diagnostics_components.cpp.
  ComponentFace<Utils::FPS>(env)
      .StaticProperty("Inst", [] { return Utils::FPS::Inst(); }, "the frame-rate meter, created on first use")
      .Method("Clear", &Utils::FPS::Clear, "sets the average back to 50, the lowest to 60 and the highest to 0; the half second being counted goes on");
}

}  // namespace GF
