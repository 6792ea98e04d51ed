#pragma once
// Registers the script host's components with scenix's component registry.

namespace GF {

void RegisterScriptHostComponents();

}  // namespace GF
