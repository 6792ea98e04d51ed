#pragma once
// Registers the diagnostics components with scenix's component registry.

namespace GF {

void RegisterDiagnosticsComponents();

}  // namespace GF
