#pragma once
// How UI packages nest: a component item holds other component items as children, within its package or
// from one it depends on. The runtime builds at most paneui::ObjectFactory::kDeepestNesting levels and
// refuses an item that holds itself, so the packer refuses the same, naming the chain: an item that is
// its own child, items that hold each other, and packages whose dependencies go round in a circle.

#include "app/pack_model.h"

namespace gfapp::pack {

// Runs over the packages of the plan once every package has been collected.
void CheckUIPackageNesting(const PackPlan& plan, Problems& problems);

}  // namespace gfapp::pack
