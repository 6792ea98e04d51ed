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
          "url [, callback(err, body)]  an HTTP GET; the callback receives nil and the body on success, the "
          "status line and the body on failure")
      .Field("PostTimeout", &NetworkManager::PostTimeout, "seconds a request may take");
}

}  // namespace GF::Utils
