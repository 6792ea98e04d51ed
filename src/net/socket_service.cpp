#include "net/socket_service.h"

#include <chrono>

namespace GF {

namespace {

// How long a worker keeps looking for more work after its last handler before it sleeps. Completions
// come in bursts (a read starts as soon as the last one is delivered); waking a sleeping thread for
// each costs more than the chunk's copy, so a worker that just worked stays awake this long.
constexpr std::chrono::microseconds kStayAwake{50};

}  // namespace

SocketService::SocketService(int threads) : guard_(asio::make_work_guard(io_)) {
  workers_.reserve(static_cast<size_t>(threads));
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

void SocketService::Work() {
  using Clock = std::chrono::steady_clock;
  auto lastWork = Clock::now();
  while (!io_.stopped()) {
    if (io_.poll_one() > 0) {
      lastWork = Clock::now();
    } else if (Clock::now() - lastWork < kStayAwake) {
      std::this_thread::yield();
    } else {
      io_.run_one();  // sleeps until there is work
      lastWork = Clock::now();
    }
  }
}

void SocketService::Stop() {
  if (workers_.empty()) return;
  guard_.reset();
  io_.stop();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  io_.restart();
  io_.poll();
}

}  // namespace GF
