#pragma once
// A fresh engine and socket driver for every test, recorders for the three callbacks, and plain loopback
// peers for the cases where the other end must be controlled byte by byte.

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/socket_driver.h"
#include "scenix/clock.h"

namespace gf_net_test {

using namespace std::chrono_literals;

struct ReadEvent {
  int id;
  std::optional<std::string> bytes;
};

// Ids of one connection made through the driver: the listening context, the client and the accepted end.
struct DriverPair {
  int listenId = 0;
  int clientId = 0;
  int serverId = 0;
};

class SocketDriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps frames until `done` holds; false when `limit` of wall time passes first. This waits for the
  // network, so it sleeps briefly between frames instead of spinning against the worker threads.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s);
  // Steps frames for `span` of wall time, for checks that something does NOT arrive.
  static void StepFor(std::chrono::milliseconds span);

  // Listens on a port the system picks and connects to it from 127.0.0.1.
  DriverPair ConnectPair();
  static int ListenAnyPort();

  std::vector<ReadEvent> ReadsOf(int id) const;
  size_t CountReads(int id) const { return ReadsOf(id).size(); }

  std::shared_ptr<scenix::ManualClock> clock;
  std::vector<std::pair<int, int>> accepts;
  std::vector<std::pair<int, bool>> connects;
  std::vector<ReadEvent> reads;
};

// A blocking loopback socket outside the driver.
class PlainPeer {
 public:
  // Listens on 127.0.0.1 at a port the system picks.
  PlainPeer();
  int port() const { return acceptor_.local_endpoint().port(); }
  // Takes the next pending connection as this peer's socket.
  void Accept();
  void Connect(int port);
  void Write(const std::string& bytes);
  // Waits until every byte written has been acknowledged, that is, sits in the other end's receive queue.
  bool WaitDelivered(std::chrono::milliseconds limit = 5s);
  // Reads until `count` bytes or the end; fewer bytes mean the other end closed (or the wait timed out).
  std::string ReadUpTo(size_t count, std::chrono::seconds limit = 5s);

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket socket_;
};

// A listening socket that never answers a handshake: its accept backlog is kept full.
class SilentPeer {
 public:
  SilentPeer();
  ~SilentPeer();
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

}  // namespace gf_net_test
