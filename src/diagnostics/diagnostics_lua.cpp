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
  ComponentFace<MemoryProfiler>(env)
      .Static("GetByteLengthString", &MemoryProfiler::GetByteLengthString,
          "byteLength -> string  a byte count as readable text");
  ComponentFace<Utils::FPS>(env)
      .StaticProperty("Inst", [] { return Utils::FPS::Inst(); }, "the frame-rate overlay")
      .Method("Clear", &Utils::FPS::Clear, "starts the measurement again");
}

}  // namespace GF
