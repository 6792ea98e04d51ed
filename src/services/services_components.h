#pragma once
// Registers the services' components with scenix's component registry.

namespace GF {

void RegisterServicesComponents();

}  // namespace GF
