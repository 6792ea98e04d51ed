#pragma once
// One connection or listening socket of the driver, known to the scripts by its id. Main thread only.

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

#include "net/socket_types.h"

namespace GF {

class SocketChannel;
class StreamChannel;

struct SocketContext {
  // The largest finite double: no time-out pending.
  static constexpr double kNoExpiry = std::numeric_limits<double>::max();

  int32_t id = 0;
  ESocketType type = ESocketType::TCP;
  std::shared_ptr<SocketChannel> fd;  // null after closefd or a time-out
  double expiryConn = kNoExpiry;      // real time after which a pending connect is abandoned
  double expiryRead = kNoExpiry;      // the same for a pending read
  int32_t bufferSize = kReadBufferMin;  // size of the buffer for the next read

  // Closes the socket (errors are ignored) and forgets it; the context keeps its id, so operations still
  // pending on the socket are reported.
  void CloseFd();
  // The connection's socket; null for a listening context or one without a socket.
  std::shared_ptr<StreamChannel> Stream() const;

  // A TCP context with the next id. Ids start at 1 and are never reused in a process.
  static SocketContext& Create(std::shared_ptr<SocketChannel> fd);
  static SocketContext* Find(int32_t id);
  static void Remove(int32_t id) { CTX_MAP.erase(id); }

  // The size of the next read after a read of `readSize` bytes into a buffer of `bufferSize`: a full
  // buffer doubles it, anything less halves it, within ReadBufferMin..ReadBufferMax.
  static int32_t NextBufferSize(int32_t bufferSize, int32_t readSize);

  static inline int32_t CTX_ID = 0;  // the last id handed out
  static inline std::unordered_map<int32_t, SocketContext> CTX_MAP;
};

}  // namespace GF
