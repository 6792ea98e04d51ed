// The tests here run with every component type registered, by the app's own wiring.

#include "app/wiring.h"
#include "common/registered_components.h"

namespace {

const auto* const kRegisteredTypes =
    testing::AddGlobalTestEnvironment(new RegisteredComponents<&gfapp::RegisterComponentTypes>);

}  // namespace
