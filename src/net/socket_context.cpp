/*
 * Registers contexts under increasing ids, so driver calls and finished jobs can look them up, and
 * adapts the read size.
 */
#include "net/socket_context.h"

#include <algorithm>

#include "net/socket_channel.h"

namespace GF {

void SocketContext::CloseFd() {
  if (!fd) return;
  fd->Close();
  fd.reset();
}

std::shared_ptr<StreamChannel> SocketContext::Stream() const { return std::dynamic_pointer_cast<StreamChannel>(fd); }

SocketContext& SocketContext::Create(std::shared_ptr<SocketChannel> fd) {
  const int32_t id = ++CTX_ID;
  // Map elements stay in place when it grows, so the returned reference holds until this id is
  // erased.
  SocketContext& context = CTX_MAP[id];
  context.id = id;
  context.fd = std::move(fd);
  return context;
}

SocketContext* SocketContext::Find(int32_t id) {
  auto found = CTX_MAP.find(id);
  return found == CTX_MAP.end() ? nullptr : &found->second;
}

int32_t SocketContext::NextBufferSize(int32_t bufferSize, int32_t readSize) {
  // A full 1024 gives 2048, while 65536 stays; a failed read counts as 0 bytes and halves.
  if (readSize == bufferSize) return std::min(readSize * 2, kReadBufferMax);
  return std::max(bufferSize / 2, kReadBufferMin);
}

}  // namespace GF
