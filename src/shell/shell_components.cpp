#include "shell/shell_components.h"

#include "scenix/component_registry.h"
#include "shell/co_util.h"
#include "shell/main.h"

namespace GF {

void RegisterShellComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::RegisterHostMade<Main, scenix::MonoBehaviour>("GF.Main")
      .Field("IsUsedBundle", &Main::IsUsedBundle, "assets come from bundles")
      .Field("IsGameUpdate", &Main::IsGameUpdate, "the writable hot-update copy is consulted");
  ComponentRegistry::RegisterHostMade<CoUtil, scenix::MonoBehaviour>("GF.CoUtil");
}

}  // namespace GF
