#pragma once
// Registers the battlefield's component types with scenix's component registry.

namespace GF {

void RegisterBattlefieldComponents();

}  // namespace GF
