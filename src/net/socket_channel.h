#pragma once
// The operating-system sockets of the driver. The main thread queues work on a socket and closes it;
// the worker threads start the receives and writes (so the main thread never waits for a socket call or
// a copy into or out of the kernel), continue a write in progress and re-arm an accept. Every use of the
// asio socket object holds the channel's mutex, so the threads never touch it at the same time.
// A connection's outgoing queue has a lock of its own, so queueing a chunk never waits for a write.

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace GF {

class SocketService;
class JobAccept;
class JobConnect;
class JobRead;

class SocketChannel {
 public:
  virtual ~SocketChannel() = default;
  SocketChannel(const SocketChannel&) = delete;
  SocketChannel& operator=(const SocketChannel&) = delete;

  // Closes the socket, ignoring errors; operations still pending complete with an error.
  virtual void Close() = 0;
  // The local port the socket is bound to; 0 when it has none.
  virtual uint16_t LocalPort() = 0;

  const std::shared_ptr<SocketService>& service() const { return service_; }

 protected:
  explicit SocketChannel(std::shared_ptr<SocketService> service);

  std::shared_ptr<SocketService> service_;  // declared first: the io_context goes after the socket
  std::mutex mutex_;
};

// What the kinds of socket share; a connection closes in its own way.
template <class Socket>
class SocketChannelOf : public SocketChannel {
 public:
  void Close() override {
    std::lock_guard lock(mutex_);
    asio::error_code ignored;
    socket_.close(ignored);
  }
  uint16_t LocalPort() override {
    std::lock_guard lock(mutex_);
    asio::error_code error;
    auto local = socket_.local_endpoint(error);
    return error ? 0 : local.port();
  }

 protected:
  SocketChannelOf(std::shared_ptr<SocketService> service, Socket socket)
      : SocketChannel(std::move(service)), socket_(std::move(socket)) {}

  Socket socket_;
};

// A connection. Chunks are written in the order of Send, one write in flight at a time, each chunk whole.
class StreamChannel final : public SocketChannelOf<asio::ip::tcp::socket>,
                            public std::enable_shared_from_this<StreamChannel> {
 public:
  explicit StreamChannel(std::shared_ptr<SocketService> service);
  StreamChannel(std::shared_ptr<SocketService> service, asio::ip::tcp::socket accepted);

  bool Open(const asio::ip::tcp& protocol);
  // The job is filled and queued when the connect completes.
  void Connect(const asio::ip::tcp::endpoint& peer, std::unique_ptr<JobConnect> job);
  // Receives at most the job's buffer size; the job is filled and queued when the receive completes (or
  // fails, also when the socket is closed before it starts).
  void Read(std::unique_ptr<JobRead> job);
  enum class SendOutcome { Queued, Closed, QueueFull };
  // Queues the chunk unless the socket is closed or the queue would pass its limit (a peer that never
  // reads must not take the memory). Errors after the start are ignored: the rest of the queue is dropped.
  SendOutcome Send(std::string chunk);
  // Bytes queued and not yet taken by the kernel.
  size_t Queued();
  size_t QueueLimit();
  void SetQueueLimit(size_t bytes);

  static constexpr size_t kDefaultQueueLimit = size_t{8} << 20;
  // Chunks not yet started go to the kernel first, as far as it takes them without waiting; during a write
  // they follow it once it completes, and the socket closes then (pending reads end at once).
  void Close() override;

  // Worker thread.
  void StartRead(std::unique_ptr<JobRead> job);
  void StartWrite();
  void OnWritten(const asio::error_code& error, size_t written);

 private:
  // With mutex_ held. The front chunk stays put while it is written: the queue only grows at the back,
  // and only the writer takes chunks off it.
  void WriteFront();
  // With mutex_ and queue_mutex_ held.
  void HandOverQueue();

  // Taken after mutex_ when both are needed; guards the fields below.
  std::mutex queue_mutex_;
  std::deque<std::string> outgoing_;
  size_t front_written_ = 0;  // bytes of outgoing_.front() already sent
  size_t queued_ = 0;         // bytes of outgoing_ not yet sent
  size_t queue_limit_ = kDefaultQueueLimit;
  bool writing_ = false;       // a write is posted or in flight
  bool start_posted_ = false;  // ... posted, and not started yet
  bool closed_ = false;        // Close ran: nothing more is queued
  bool close_after_write_ = false;  // Close came during a write: OnWritten hands over the rest and closes
};

// A listening socket; it keeps accepting until it is closed.
class ListenChannel final : public SocketChannelOf<asio::ip::tcp::acceptor>,
                            public std::enable_shared_from_this<ListenChannel> {
 public:
  explicit ListenChannel(std::shared_ptr<SocketService> service);

  // Bound to the given local address (its family decides IPv4 or IPv6). False (and the socket closed)
  // when any step fails.
  bool Open(const asio::ip::address& address, uint16_t port, int backlog);
  // Starts an accept for the job's listening context; its completion re-arms the next accept.
  void Accept(std::unique_ptr<JobAccept> job);

  // Worker thread. After a failed accept the next one waits a little, longer each time in a row, so a
  // persistent failure (no descriptors left) does not spin a worker. True for the first failure of a burst.
  bool RearmAfterFailure(std::unique_ptr<JobAccept> job);
  void RearmAfterSuccess(std::unique_ptr<JobAccept> job);
  int FailuresInARow() {
    std::lock_guard lock(mutex_);
    return failures_in_a_row_;
  }

  static constexpr int kFirstBackoffMs = 5;
  static constexpr int kMaxBackoffMs = 1000;

 private:
  asio::steady_timer backoff_;
  int failures_in_a_row_ = 0;  // guarded by mutex_
};

}  // namespace GF
