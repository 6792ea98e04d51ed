#include "net/net_components.h"

#include "net/socket_driver.h"
#include "scenix/component_registry.h"

namespace GF {

void RegisterNetComponents() {
  // A singleton: the first use of its instance makes it on its own persistent object.
  scenix::ComponentRegistry::RegisterHostMade<SocketDriver, scenix::MonoBehaviour>("GF.SocketDriver");
}

}  // namespace GF
