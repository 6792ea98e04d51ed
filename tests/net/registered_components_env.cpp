// The tests here run with the component types of the rooms they cover registered.

#include "common/registered_components.h"
#include "net/net_components.h"
#include "scenix/engine_components.h"

namespace {

void RegisterCoveredComponents() {
  scenix::RegisterEngineComponents();
  GF::RegisterNetComponents();
}

const auto* const kRegisteredTypes =
    testing::AddGlobalTestEnvironment(new RegisteredComponents<&RegisterCoveredComponents>);

}  // namespace
