#pragma once
// Registers the assets' components with scenix's component registry.

namespace GF::Resource {

void RegisterAssetsComponents();

}  // namespace GF::Resource
