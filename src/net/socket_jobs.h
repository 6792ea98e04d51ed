#pragma once
// Completions of the driver's asynchronous calls. A worker thread fills a job (Finish) and queues it with
// SocketDriver::_put; the main thread runs it (invoke) on its next frame and calls the scripts.

#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace GF {

class ListenChannel;
class StreamChannel;

class SocketJob {
 public:
  virtual ~SocketJob() = default;
  virtual void invoke() {}
};

class JobAccept final : public SocketJob {
 public:
  JobAccept(int32_t listenid, std::shared_ptr<ListenChannel> listenfd)
      : listenid(listenid), listenfd(std::move(listenfd)) {}

  // Worker thread: takes the accepted socket, re-arms the next accept and queues the job.
  static void Finish(std::unique_ptr<JobAccept> job, const asio::error_code& error, asio::ip::tcp::socket peer);
  void invoke() override;

  int32_t listenid;
  std::shared_ptr<ListenChannel> listenfd;
  std::optional<asio::ip::tcp::socket> clientfd;  // none when the accept failed
  std::string failure;  // the first failure of a burst, logged on the main thread
};

class JobConnect final : public SocketJob {
 public:
  JobConnect(int32_t id, std::shared_ptr<StreamChannel> fd) : id(id), fd(std::move(fd)) {}

  static void Finish(std::unique_ptr<JobConnect> job, const asio::error_code& error);
  void invoke() override;

  int32_t id;
  std::shared_ptr<StreamChannel> fd;
  bool succeed = false;
};

class JobRead final : public SocketJob {
 public:
  // The buffer is made when the receive starts; a job that never reaches a socket has none.
  JobRead(int32_t id, std::shared_ptr<StreamChannel> fd, int32_t bufferSize)
      : id(id), fd(std::move(fd)), bufferSize(bufferSize) {}

  // The buffer becomes exactly the received bytes, or none on end of stream or failure.
  static void Finish(std::unique_ptr<JobRead> job, const asio::error_code& error, size_t received);
  void invoke() override;

  int32_t id;
  std::shared_ptr<StreamChannel> fd;
  std::optional<std::string> buffer;
  int32_t bufferSize;
  int32_t readSize = 0;
};

}  // namespace GF
