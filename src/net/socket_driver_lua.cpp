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
#include "script_host/faces/component_face.h"

namespace GF {

// Binds the socket driver's static functions and its three callback fields as one script table. A
// call that starts work answers at once with an id or a boolean; the outcome comes later, when
// Update runs the queued completion and calls whichever function the field holds at that moment,
// or none if it is unset. One recv yields one ON_READ, so a script that wants a stream calls recv
// again from its handler.
void BindSocketDriver(gflua::Env& env) {
  // The text after each entry states the signature and results as scripts see them, so a change to
  // a bound function has to be made there as well.
  ComponentFace<SocketDriver>(env)
      .StaticProperty("Inst", [] { return SocketDriver::Inst(); }, "the one socket driver")
      .Static("listen", &SocketDriver::listen,
          "host, port -> integer  listens on host's address only (\"\" or \"0.0.0.0\": every interface) and accepts "
          "through ON_ACCEPT; the id, or 0 when the host does not resolve or the port is invalid or taken")
      .Static("connect", &SocketDriver::connect,
          "host, port, timeout -> integer  starts a connect and answers its id at once; ON_CONNECT(id, ok) follows "
          "(false when refused or, with timeout > 0, after that many seconds); 0 and no callback when the host "
          "does not resolve or the port is invalid")
      .Static("recv", &SocketDriver::recv,
          "id, timeout -> boolean  starts one read: ON_READ(id, bytes) follows with at most one chunk, or nil at the "
          "end, on failure, after closefd or after timeout > 0 seconds; false for an unknown id")
      .Static("send",
          [](int id, std::string bytes) {
            std::string why;
            // The pointer parameter has no script counterpart, hence this wrapper. A chunk is
            // refused whole: with the 8388608-byte default and 8000000 bytes queued, 400000 more
            // would make 8400000, so nothing is added and the reason is filled in.
            const bool queued = SocketDriver::send(id, std::move(bytes), &why);
            // Built after send has returned, since only then is the reason known. Scripts get true
            // and nil, or false and the reason.
            return std::make_tuple(queued, queued ? std::nullopt : std::optional<std::string>(why));
          },
          "id, bytes -> boolean, string|nil  queues bytes; false and the reason for an unknown id, a closed "
          "socket or a full send queue")
      .Static("queued", &SocketDriver::queued, "id -> integer  bytes queued that the kernel has not taken yet; 0 for an unknown id")
      .Static("setsendlimit", &SocketDriver::setsendlimit,
          "id, bytes -> boolean  sets the most bytes the connection's send queue holds (default 8 MiB); false for "
          "an unknown id, a listening or closed socket, or a limit below 1")
      .Static("sendlimit", &SocketDriver::sendlimit, "id -> integer  the send queue's limit in bytes; 0 for an unknown id or a closed socket")
      .Static("closefd", &SocketDriver::closefd, "id  closes the socket but keeps the id: pending reads and connects still end through the callbacks "
          "(nil, false); nothing for an unknown id")
      .Static("close", &SocketDriver::close, "id  closes the socket and forgets the id: no callback comes for it any more; nothing for an unknown id")
      .Method("Update", &SocketDriver::Update, "runs the completions queued since the last frame through the callbacks, then the time-outs (the "
          "engine does, every frame)")
      .StaticField("ON_ACCEPT", &SocketDriver::ON_ACCEPT, "function(listenId, newId) called for each accepted connection (no read is started for it)")
      .StaticField("ON_CONNECT", &SocketDriver::ON_CONNECT, "function(id, succeeded) called when a connect finishes")
      .StaticField("ON_READ", &SocketDriver::ON_READ,
          "function(id, bytes) called with a chunk; bytes is nil when the connection ended or failed");
}

}  // namespace GF
