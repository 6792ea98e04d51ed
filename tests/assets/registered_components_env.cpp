// The tests here run with the component types of the rooms they cover registered.

#include "common/registered_components.h"
#include "assets/assets_components.h"
#include "scenix/engine_components.h"

namespace {

void RegisterCoveredComponents() {
  scenix::RegisterEngineComponents();
  GF::Resource::RegisterAssetsComponents();
}

const auto* const kRegisteredTypes =
    testing::AddGlobalTestEnvironment(new RegisteredComponents<&RegisterCoveredComponents>);

}  // namespace
