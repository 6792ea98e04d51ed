/*
 * Registers the main object and the coroutine helper as host-made MonoBehaviours under their
 * script names, with the two editor switches of Main as described fields.
 */
#include "shell/shell_components.h"

#include "scenix/component_registry.h"
#include "shell/co_util.h"
#include "shell/main.h"

namespace GF {

void RegisterShellComponents() {
  using scenix::ComponentRegistry;
  // The fields are given as member pointers, so they refer to each object's own values.
  ComponentRegistry::RegisterHostMade<Main, scenix::MonoBehaviour>("GF.Main")
      .Field("IsUsedBundle", &Main::IsUsedBundle,
             "in the editor: assets, scripts and UI packages come from bundles (false: project files)")
      .Field("IsGameUpdate", &Main::IsGameUpdate,
             "in the editor: the writable hot-update copy is consulted (false: in-package files only)");
  ComponentRegistry::RegisterHostMade<CoUtil, scenix::MonoBehaviour>("GF.CoUtil");
}

}  // namespace GF
