// The tests here run with the component types of the rooms they cover registered.

#include "common/registered_components.h"
#include "physics/physics_service.h"
#include "scenix/engine_components.h"

namespace {

void RegisterCoveredComponents() {
  scenix::RegisterEngineComponents();
  scenix::RegisterPhysicsComponents();
}

const auto* const kRegisteredTypes =
    testing::AddGlobalTestEnvironment(new RegisteredComponents<&RegisterCoveredComponents>);

}  // namespace
