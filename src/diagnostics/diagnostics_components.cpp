/*
 * Enters the two diagnostics components in the component registry under fixed text names, which
 * match their C++ names.
 */
#include "diagnostics/diagnostics_components.h"

#include "diagnostics/fps.h"
#include "diagnostics/memory_profiler.h"
#include "scenix/component_registry.h"

namespace GF {

void RegisterDiagnosticsComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::Register<MemoryProfiler, scenix::MonoBehaviour>("MemoryProfiler");
  // Only the meter's results are listed as fields; the running accum and frames and the wait
  // object stay out.
  ComponentRegistry::RegisterHostMade<Utils::FPS, scenix::MonoBehaviour>("GF.Utils.FPS")
      .Field("avg", &Utils::FPS::avg, "the smoothed frame rate")
      .Field("minimum", &Utils::FPS::minimum, "the lowest accepted interval rate, rounded")
      .Field("maximum", &Utils::FPS::maximum, "the highest accepted interval rate, rounded");
}

}  // namespace GF
