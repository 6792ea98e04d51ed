#pragma once
// Registers the network room's components with scenix's component registry: the host makes them,
// lookups find them.

namespace GF {

void RegisterNetComponents();

}  // namespace GF
