// GF.SocketDriver: TCP connections by id. Completions reach the scripts through the three callback fields,
// on the frame after they happen. Byte arrays are Lua strings.
//
// GF.SocketDriver.listen(host, port) -> id        bound to host ("" or "0.0.0.0": every interface); 0 on failure
// GF.SocketDriver.connect(host, port, ti) -> id   0 on failure; ti > 0: give up after ti seconds
// GF.SocketDriver.recv(id, ti) -> bool            one chunk through ON_READ; false for an unknown id
// GF.SocketDriver.send(id, bytes) -> bool         false for an unknown id or a closed socket
// GF.SocketDriver.closefd(id)                     close the socket; pending completions still come
// GF.SocketDriver.close(id)                       close and forget the id; nothing more comes
// GF.SocketDriver.Inst:Update()                   run the completions now (the engine does, every frame)
// GF.SocketDriver.ON_ACCEPT = function(listenId, newId) end
// GF.SocketDriver.ON_CONNECT = function(id, succeeded) end
// GF.SocketDriver.ON_READ = function(id, bytes) end  -- bytes is nil when the connection ended or failed
//
//   local S = GF.SocketDriver
//   S.ON_CONNECT = function(id, ok) if ok then S.send(id, "hello") S.recv(id, 5) end end
//   S.ON_READ = function(id, bytes) if bytes then print(#bytes) S.recv(id, 5) else S.close(id) end end
//   S.connect("game.example.com", 7000, 10)

#include "gflua/gflua.h"
#include "net/net_lua.h"
#include "net/socket_driver.h"

namespace GF {

void BindSocketDriver(gflua::Env& env) {
  env.Class<SocketDriver>("GF.SocketDriver")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return SocketDriver::Inst(); })
      .Static("listen", &SocketDriver::listen)
      .Static("connect", &SocketDriver::connect)
      .Static("recv", &SocketDriver::recv)
      .Static("send", &SocketDriver::send)
      .Static("closefd", &SocketDriver::closefd)
      .Static("close", &SocketDriver::close)
      .Method("Update", &SocketDriver::Update)
      .StaticField("ON_ACCEPT", &SocketDriver::ON_ACCEPT)
      .StaticField("ON_CONNECT", &SocketDriver::ON_CONNECT)
      .StaticField("ON_READ", &SocketDriver::ON_READ);
}

}  // namespace GF
