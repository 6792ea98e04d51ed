// GF.SocketDriver: TCP connections by id. Completions reach the scripts through the three callback fields,
// on the frame after they happen. Byte arrays are Lua strings.
//
//   local S = GF.SocketDriver
//   S.ON_CONNECT = function(id, ok) if ok then S.send(id, "hello") S.recv(id, 5) end end
//   S.ON_READ = function(id, bytes) if bytes then print(#bytes) S.recv(id, 5) else S.close(id) end end
//   S.connect("game.example.com", 7000, 10)

#include <optional>
#include <string>
#include <tuple>

#include "gflua/gflua.h"
#include "net/net_lua.h"
#include "net/socket_driver.h"

namespace GF {

void BindSocketDriver(gflua::Env& env) {
  env.Class<SocketDriver>("GF.SocketDriver")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return SocketDriver::Inst(); }, "the one socket driver")
      .Static("listen", &SocketDriver::listen,
          "host, port -> integer  listens on host (\"\" or \"0.0.0.0\": every interface); the id, 0 on failure")
      .Static("connect", &SocketDriver::connect,
          "host, port, timeout -> integer  connects; the id, 0 on failure; timeout > 0: seconds before giving up")
      .Static("recv", &SocketDriver::recv,
          "id, timeout -> boolean  reads one chunk through ON_READ; false for an unknown id")
      .Static("send",
          [](int id, std::string bytes) {
            std::string why;
            const bool queued = SocketDriver::send(id, std::move(bytes), &why);
            return std::make_tuple(queued, queued ? std::nullopt : std::optional<std::string>(why));
          },
          "id, bytes -> boolean, string|nil  queues bytes; false and the reason for an unknown id, a closed "
          "socket or a full send queue")
      .Static("queued", &SocketDriver::queued, "id -> integer  bytes queued that the peer has not taken yet")
      .Static("setsendlimit", &SocketDriver::setsendlimit,
          "id, bytes -> boolean  the most bytes the connection's send queue holds (default 8 MiB)")
      .Static("sendlimit", &SocketDriver::sendlimit, "id -> integer  the send queue's limit; 0 for an unknown id")
      .Static("closefd", &SocketDriver::closefd, "id  closes the socket; pending completions still come")
      .Static("close", &SocketDriver::close, "id  closes and forgets the id; nothing more comes")
      .Method("Update", &SocketDriver::Update, "runs the queued completions now (the engine does, every frame)")
      .StaticField("ON_ACCEPT", &SocketDriver::ON_ACCEPT, "function(listenId, newId) called for an accepted connection")
      .StaticField("ON_CONNECT", &SocketDriver::ON_CONNECT, "function(id, succeeded) called when a connect finishes")
      .StaticField("ON_READ", &SocketDriver::ON_READ,
          "function(id, bytes) called with a chunk; bytes is nil when the connection ended or failed");
}

}  // namespace GF
