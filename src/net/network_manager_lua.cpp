// GF.Utils.NetworkManager: HTTP GET for the scripts.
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
      .StaticProperty("Inst", [] { return NetworkManager::Inst().shared_from_this(); }, "the one network manager")
      .Method("Get", &NetworkManager::Get,
          "url [, callback(err, body)]  starts an HTTP GET and answers at once; when it ends the callback "
          "receives nil and the body on success, or the error text (a status line, a connection failure, a "
          "time-out) and the body, possibly empty, on failure")
      .Field("PostTimeout", &NetworkManager::PostTimeout, "seconds each request started afterwards may take (4 at first)");
}

}  // namespace GF::Utils
