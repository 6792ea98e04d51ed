// MemoryProfiler and GF.Utils.FPS for the scripts.
//
// MemoryProfiler.GetByteLengthString(n) -> text   "1023 Bytes", "1.00 KB", ... (locale's decimal mark)
// go:AddComponent("MemoryProfiler")             the toggle button and memory panel on the overlay
// GF.Utils.FPS.Inst                               the frame-rate singleton (created on first use)
// fps.avg (number), fps.minimum, fps.maximum (integers), read/write; fps:Clear()
//
//   local fps = GF.Utils.FPS.Inst
//   if fps.avg < 25 then Quality.Lower() end
//   Debug.Log(MemoryProfiler.GetByteLengthString(4096))   -- 4.00 KB

#include "diagnostics/diagnostics_lua.h"

#include "diagnostics/fps.h"
#include "diagnostics/memory_profiler.h"
#include "gflua/gflua.h"
#include "scenix/component_registry.h"

namespace GF {

void BindDiagnostics(gflua::Env& env) {
  // Scenes, templates and go:AddComponent("MemoryProfiler") find it by name.
  scenix::ComponentRegistry::Register<MemoryProfiler>("MemoryProfiler");
  env.Class<MemoryProfiler>("MemoryProfiler")
      .Base<scenix::MonoBehaviour>()
      .Static("GetByteLengthString", &MemoryProfiler::GetByteLengthString);
  env.Class<Utils::FPS>("GF.Utils.FPS")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return Utils::FPS::Inst(); })
      .Field("avg", &Utils::FPS::avg)
      .Field("minimum", &Utils::FPS::minimum)
      .Field("maximum", &Utils::FPS::maximum)
      .Method("Clear", &Utils::FPS::Clear);
}

}  // namespace GF
