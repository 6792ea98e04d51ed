// GF.Utils.NetworkManager: HTTP GET for the scripts.
//
// GF.Utils.NetworkManager.Inst:Get(url, function(err, body) ... end)
//     err is nil on success, else the request's error text; body is the response body (also after an error)
// GF.Utils.NetworkManager.Inst.PostTimeout      seconds per request (4); applies to later requests
//
//   GF.Utils.NetworkManager.Inst:Get("https://example.org/notice.txt", function(err, body)
//     if err == nil then ShowNotice(body) end
//   end)

#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "net/network_manager.h"
#include "net/network_manager_lua.h"

GFLUA_CALLBACK_SHAPE(void(std::optional<std::string>, std::string));

namespace GF::Utils {

void BindNetworkManager(gflua::Env& env) {
  env.Class<NetworkManager>("GF.Utils.NetworkManager")
      .StaticProperty("Inst", [] { return NetworkManager::Inst().shared_from_this(); })
      .Method("Get", &NetworkManager::Get)
      .Field("PostTimeout", &NetworkManager::PostTimeout);
}

}  // namespace GF::Utils
