#pragma once
// The io_context behind the driver's sockets and the worker threads that start their operations and run
// their completions.
// Every socket holds a reference to its service, so the io_context outlives every socket made on it.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <thread>
#include <vector>

namespace GF {

class SocketService {
 public:
  explicit SocketService(int threads);
  ~SocketService() { Stop(); }
  SocketService(const SocketService&) = delete;
  SocketService& operator=(const SocketService&) = delete;

  asio::io_context& io() { return io_; }

  // Lets the workers go and joins them, then runs on the calling thread whatever completions the stop
  // left queued, so that no pending handler keeps its job or socket alive. Call it after closing every
  // socket; it is idempotent.
  void Stop();

 private:
  // A worker's loop: runs handlers, stays awake briefly after each, then sleeps until the next.
  void Work();

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_;
  std::vector<std::thread> workers_;
};

}  // namespace GF
