// Many connections at once through an echo server that is itself a listening context of the driver:
// every byte must come back once, in order, on its own connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <unordered_map>

#include "net/socket_driver.h"
#include "socket_test_support.h"

namespace gf_net_test {
namespace {

using GF::SocketDriver;

constexpr int kConnections = 200;
constexpr size_t kBytesEach = size_t{1} << 20;
constexpr size_t kChunk = 49157;              // odd, so chunks and reads never line up
constexpr size_t kInFlight = size_t{256} << 10;  // per connection, bounds the memory the test holds
constexpr size_t kStride = 7919;             // each connection's stream starts elsewhere in the pattern

struct Client {
  size_t index = 0;
  size_t sent = 0;
  size_t received = 0;
  bool mismatch = false;
};

TEST_F(SocketDriverTest, TwoHundredConnectionsEchoOneMebibyteEach) {
  // Random bytes: any loss, duplication, reordering or crossing between connections shows.
  std::string pattern(kBytesEach + kStride * kConnections, '\0');
  std::mt19937 random(7);
  std::generate(pattern.begin(), pattern.end(), [&] { return static_cast<char>(random()); });
  auto expected = [&](const Client& c, size_t offset) { return pattern.data() + c.index * kStride + offset; };

  std::unordered_map<int, Client> clients;
  size_t finished = 0, failures = 0;
  auto topUp = [&](int id, Client& c) {
    while (c.sent < kBytesEach && c.sent - c.received < kInFlight) {
      const size_t size = std::min(kChunk, kBytesEach - c.sent);
      if (!SocketDriver::send(id, std::string(expected(c, c.sent), size))) ++failures;
      c.sent += size;
    }
  };

  SocketDriver::ON_ACCEPT = [&](int, int serverId) { SocketDriver::recv(serverId, 0); };
  SocketDriver::ON_CONNECT = [&](int id, bool ok) {
    if (!ok) {
      ++failures;
      return;
    }
    topUp(id, clients.at(id));
    SocketDriver::recv(id, 0);
  };
  SocketDriver::ON_READ = [&](int id, std::optional<std::string> bytes) {
    auto found = clients.find(id);
    if (found == clients.end()) {  // the echo side
      if (!bytes) {
        SocketDriver::close(id);
        return;
      }
      SocketDriver::send(id, std::move(*bytes));
      SocketDriver::recv(id, 0);
      return;
    }
    Client& c = found->second;
    if (!bytes || c.received + bytes->size() > kBytesEach ||
        std::memcmp(bytes->data(), expected(c, c.received), bytes->size()) != 0) {
      c.mismatch = true;
      ++finished;
      return;
    }
    c.received += bytes->size();
    if (c.received == kBytesEach) {
      ++finished;
      SocketDriver::close(id);
      return;
    }
    topUp(id, c);
    SocketDriver::recv(id, 0);
  };

  const int listenId = ListenAnyPort();
  const int port = SocketDriver::localport(listenId);
  for (int i = 0; i < kConnections; ++i) {
    const int id = SocketDriver::connect("127.0.0.1", port, 0);
    ASSERT_NE(id, 0);
    clients[id].index = static_cast<size_t>(i);
  }
  ASSERT_TRUE(StepUntil([&] { return finished == clients.size() || failures > 0; }, 300s));
  EXPECT_EQ(failures, 0u);
  for (const auto& [id, c] : clients) {
    EXPECT_FALSE(c.mismatch) << "connection " << c.index << " went wrong after " << c.received << " bytes";
    EXPECT_EQ(c.received, kBytesEach) << "connection " << c.index;
  }
}

}  // namespace
}  // namespace gf_net_test
