#pragma once
// Registers the shell's components with scenix's component registry: the host makes them, lookups find them.

namespace GF {

void RegisterShellComponents();

}  // namespace GF
