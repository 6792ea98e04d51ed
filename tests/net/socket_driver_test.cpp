// Contexts, ids, closing and the job batch of the socket driver, against real loopback peers.

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <csignal>
#include <cstdlib>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>

#include "net/socket_channel.h"
#include "net/socket_context.h"
#include "net/socket_driver.h"
#include "scenix/engine.h"
#include "scenix/object.h"
#include "socket_test_support.h"

namespace gf_net_test {
namespace {

using GF::SocketContext;
using GF::SocketDriver;

TEST_F(SocketDriverTest, FirstContextOfAProcessHasIdOne) {
  // A re-executed child process starts with no context at all.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int first = SocketDriver::listen("", 0);
        const int second = SocketDriver::connect("127.0.0.1", SocketDriver::localport(first), 0);
        std::_Exit(first == 1 && second == 2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SocketDriverTest, IdsKeepGrowingAfterClose) {
  const int first = ListenAnyPort();
  SocketDriver::close(first);
  const int second = ListenAnyPort();
  EXPECT_EQ(second, first + 1);
  EXPECT_FALSE(SocketContext::Find(first));
  SocketDriver::close(second);
  const DriverPair pair = ConnectPair();
  EXPECT_EQ(pair.listenId, second + 1);
  EXPECT_EQ(pair.clientId, second + 2);
  EXPECT_EQ(pair.serverId, second + 3);
  EXPECT_EQ(SocketContext::CTX_ID, pair.serverId);
  // A failed call hands out no id.
  EXPECT_EQ(SocketDriver::connect("nothing-here.invalid", 80, 0), 0);
  EXPECT_EQ(ListenAnyPort(), pair.serverId + 1);
}

TEST_F(SocketDriverTest, ListenRefusesPortsInUseAndOutOfRange) {
  const int first = ListenAnyPort();
  const int port = SocketDriver::localport(first);
  ASSERT_GT(port, 0);
  PlainPeer plain;  // a port held by a socket outside the driver
  for (int bad : {port, plain.port(), -1, 65536}) {
    EXPECT_EQ(SocketDriver::listen("127.0.0.1", bad), 0) << bad;
  }
  // The listening context still accepts.
  PlainPeer client;
  client.Connect(port);
  ASSERT_TRUE(StepUntil([&] { return !accepts.empty(); }));
  EXPECT_EQ(accepts[0].first, first);
}

// Whether a plain client reaches the port from this local address (all of 127/8 is loopback on Linux).
bool Reachable(const char* from, int port) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  asio::error_code error;
  socket.connect({asio::ip::make_address(from), static_cast<uint16_t>(port)}, error);
  return !error;
}

TEST_F(SocketDriverTest, ListenBindsTheAddressAskedFor) {
  struct Case {
    const char* host;
    bool reachableFromOtherLoopback;
  };
  for (const Case& c : {Case{"127.0.0.1", false}, Case{"localhost", false}, Case{"0.0.0.0", true}, Case{"", true}}) {
    const int id = SocketDriver::listen(c.host, 0);
    ASSERT_NE(id, 0) << c.host;
    const int port = SocketDriver::localport(id);
    EXPECT_TRUE(Reachable("127.0.0.1", port)) << c.host;
    EXPECT_EQ(Reachable("127.0.0.2", port), c.reachableFromOtherLoopback) << c.host;
    SocketDriver::close(id);
  }
  EXPECT_EQ(SocketDriver::listen("nothing-here.invalid", 0), 0);
}

// With no descriptor left, every accept fails at once; the listener must wait between attempts instead of
// spinning a worker, log the burst once, and accept again when descriptors are back.
TEST_F(SocketDriverTest, AcceptFailuresBackOff) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The sanitizers' own runtime needs descriptors (it reads /proc) and dies without them.
  GTEST_SKIP() << "needs a process without a sanitizer: run it in the release build";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int id = SocketDriver::listen("127.0.0.1", 0);
        const int port = SocketDriver::localport(id);
        auto channel = std::dynamic_pointer_cast<GF::ListenChannel>(SocketContext::Find(id)->fd);
        rlimit limits{};
        getrlimit(RLIMIT_NOFILE, &limits);
        const rlimit original = limits;
        const pid_t client = fork();
        if (client == 0) {  // a peer with descriptors of its own: three connections, held open
          prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test, whatever becomes of it
          asio::io_context io;
          std::vector<asio::ip::tcp::socket> sockets;
          for (int i = 0; i < 3; ++i) {
            sockets.emplace_back(io);
            sockets.back().connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
          }
          pause();
        }
        // No descriptor free above the ones in use.
        const int lowestFree = dup(0);
        close(lowestFree);
        limits.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limits);
        StepFor(std::chrono::milliseconds(300));
        const int failures = channel->FailuresInARow();
        setrlimit(RLIMIT_NOFILE, &original);
        const bool recovered = StepUntil([&] { return accepts.size() == 3; });
        kill(client, SIGKILL);
        // 5+10+20+40+80+160 ms: about seven attempts fit in 300 ms; a spinning worker makes thousands.
        std::_Exit(failures >= 1 && failures <= 10 && recovered ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "accept failed on socket");
}

TEST_F(SocketDriverTest, ConnectFailures) {
  // Refused: a port nobody listens on any more.
  int closedPort = 0;
  {
    PlainPeer gone;
    closedPort = gone.port();
  }
  const int refused = SocketDriver::connect("127.0.0.1", closedPort, 0);
  ASSERT_NE(refused, 0);
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }));
  EXPECT_EQ(connects[0], std::make_pair(refused, false));

  // Nothing to connect to: 0 and no callback.
  for (auto [host, port] : {std::pair{"nothing-here.invalid", 80}, std::pair{"", 80}, std::pair{"127.0.0.1", 0},
                            std::pair{"127.0.0.1", 70000}}) {
    EXPECT_EQ(SocketDriver::connect(host, port, 0), 0) << host << ":" << port;
  }
  StepFor(50ms);
  EXPECT_EQ(connects.size(), 1u);
}

TEST_F(SocketDriverTest, HostNamesResolveOnceThroughTheCache) {
  const int listenId = ListenAnyPort();
  const int port = SocketDriver::localport(listenId);
  SocketDriver::connect("localhost", port, 0);
  ASSERT_EQ(SocketDriver::DNS_CACHE.count("localhost"), 1u);
  EXPECT_TRUE(SocketDriver::DNS_CACHE.at("localhost").is_loopback());

  // A cached name is never looked up again: this one does not resolve at all.
  SocketDriver::DNS_CACHE["gfhost-cache-only.invalid"] = asio::ip::make_address("127.0.0.1");
  const int cached = SocketDriver::connect("gfhost-cache-only.invalid", port, 0);
  ASSERT_NE(cached, 0);
  ASSERT_TRUE(StepUntil([&] {
    for (auto& [id, ok] : connects) {
      if (id == cached) return true;
    }
    return false;
  }));
  EXPECT_TRUE(std::count(connects.begin(), connects.end(), std::make_pair(cached, true)) == 1);
}

TEST_F(SocketDriverTest, ReadsDeliverChunksInOrderAndNoneAtTheEnd) {
  const DriverPair pair = ConnectPair();
  ASSERT_TRUE(SocketDriver::send(pair.serverId, "first,"));
  ASSERT_TRUE(SocketDriver::send(pair.serverId, "second,"));
  ASSERT_TRUE(SocketDriver::send(pair.serverId, "third"));
  std::string received;
  while (received.size() < 18) {
    const size_t before = reads.size();
    ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
    ASSERT_TRUE(StepUntil([&] { return reads.size() > before; }));
    ASSERT_TRUE(reads.back().bytes.has_value());
    received += *reads.back().bytes;
  }
  EXPECT_EQ(received, "first,second,third");

  SocketDriver::close(pair.serverId);
  const size_t before = reads.size();
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
  ASSERT_TRUE(StepUntil([&] { return reads.size() > before; }));
  EXPECT_EQ(reads.back().id, pair.clientId);
  EXPECT_FALSE(reads.back().bytes.has_value());
}

TEST_F(SocketDriverTest, ChunksLargerThanTheSocketBuffersGoOutWholeAndInOrder) {
  PlainPeer peer;
  const int id = SocketDriver::connect("127.0.0.1", peer.port(), 0);
  peer.Accept();
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }));
  // Far more than the kernel takes at once, so the chunk leaves in many partial writes.
  std::string big(size_t{24} << 20, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 2654435761u) >> 13);
  ASSERT_TRUE(SocketDriver::setsendlimit(id, 32 << 20));
  ASSERT_TRUE(SocketDriver::send(id, big));
  ASSERT_TRUE(SocketDriver::send(id, "tail"));
  const std::string got = peer.ReadUpTo(big.size() + 4, 20s);
  ASSERT_EQ(got.size(), big.size() + 4);
  EXPECT_TRUE(got.compare(0, big.size(), big) == 0) << "the big chunk arrived changed";
  EXPECT_EQ(got.substr(big.size()), "tail");
}

TEST_F(SocketDriverTest, APeerThatNeverReadsFillsTheSendQueueToItsLimitAndNoFurther) {
  PlainPeer peer;
  const int id = SocketDriver::connect("127.0.0.1", peer.port(), 0);
  peer.Accept();
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }));
  EXPECT_EQ(SocketDriver::sendlimit(id), 8 << 20);
  const size_t chunkSize = size_t{1} << 20;
  std::string accepted;
  std::string why;
  // The kernel takes what its buffers hold before the queue starts to grow: send until refused, again,
  // until the queue stays full.
  bool full = false;
  for (int round = 0, i = 0; round < 100 && !full && i < 400; ++round) {
    for (why.clear(); why.empty() && i < 400; ++i) {
      std::string chunk(chunkSize, static_cast<char>('a' + i % 26));
      if (SocketDriver::send(id, chunk, &why)) accepted += chunk;
    }
    ASSERT_LE(SocketDriver::queued(id), 8 << 20);
    full = SocketDriver::queued(id) > (8 << 20) - static_cast<int64_t>(chunkSize);
    if (!full) StepFor(20ms);
  }
  ASSERT_TRUE(full) << accepted.size() << " bytes taken for a peer that never reads";
  EXPECT_NE(why.find("send queue of socket " + std::to_string(id) + " is full"), std::string::npos) << why;

  // Once the peer reads, what was accepted arrives whole and in order, and the queue takes chunks again.
  EXPECT_EQ(peer.ReadUpTo(accepted.size(), 20s), accepted);
  EXPECT_EQ(SocketDriver::queued(id), 0);
  EXPECT_TRUE(SocketDriver::send(id, "more"));
  EXPECT_EQ(peer.ReadUpTo(4), "more");

  EXPECT_FALSE(SocketDriver::setsendlimit(id, 0));
  EXPECT_FALSE(SocketDriver::send(9999, "x", &why));
  EXPECT_EQ(why, "unknown socket id 9999");
}

TEST_F(SocketDriverTest, ChunksSentJustBeforeClosingStillGoOut) {
  for (bool forget : {false, true}) {
    PlainPeer peer;
    const int id = SocketDriver::connect("127.0.0.1", peer.port(), 0);
    peer.Accept();
    ASSERT_TRUE(StepUntil([&] { return connects.size() == (forget ? 2u : 1u); }));
    ASSERT_TRUE(SocketDriver::send(id, "last words, "));
    ASSERT_TRUE(SocketDriver::send(id, "then goodbye"));
    if (forget) {
      SocketDriver::close(id);
    } else {
      SocketDriver::closefd(id);
    }
    EXPECT_EQ(peer.ReadUpTo(100), "last words, then goodbye") << (forget ? "close" : "closefd");
  }
}

TEST_F(SocketDriverTest, ClosefdReportsThePendingReadAndCloseDropsIt) {
  const DriverPair kept = ConnectPair();
  const DriverPair dropped = ConnectPair();
  ASSERT_TRUE(SocketDriver::recv(kept.clientId, 0));
  ASSERT_TRUE(SocketDriver::recv(dropped.clientId, 0));
  SocketDriver::closefd(kept.clientId);
  SocketDriver::close(dropped.clientId);
  EXPECT_TRUE(reads.empty()) << "completions wait for a later frame";

  ASSERT_TRUE(StepUntil([&] { return CountReads(kept.clientId) == 1; }));
  EXPECT_FALSE(ReadsOf(kept.clientId)[0].bytes.has_value());
  StepFor(50ms);
  EXPECT_EQ(CountReads(dropped.clientId), 0u);

  // After closefd the id lives on without a socket: every read ends at once, every send fails.
  ASSERT_TRUE(SocketContext::Find(kept.clientId));
  EXPECT_FALSE(SocketContext::Find(kept.clientId)->fd);
  EXPECT_FALSE(SocketDriver::send(kept.clientId, "late"));
  EXPECT_TRUE(SocketDriver::recv(kept.clientId, 0));
  ASSERT_TRUE(StepUntil([&] { return CountReads(kept.clientId) == 2; }));
  EXPECT_FALSE(ReadsOf(kept.clientId)[1].bytes.has_value());

  // After close the id is gone.
  EXPECT_FALSE(SocketDriver::recv(dropped.clientId, 0));
  EXPECT_FALSE(SocketDriver::send(dropped.clientId, "late"));
  EXPECT_FALSE(SocketDriver::recv(12345678, 0));
  EXPECT_FALSE(SocketDriver::send(12345678, "x"));
}

TEST_F(SocketDriverTest, CallbacksMayUseTheDriverInsideTheBatch) {
  const int listenId = ListenAnyPort();
  int serverId = 0, clientId = 0;
  std::string serverGot, clientGot;
  SocketDriver::ON_ACCEPT = [&](int, int newId) {
    serverId = newId;
    SocketDriver::send(newId, "welcome");
    SocketDriver::recv(newId, 0);
    SocketDriver::close(listenId);  // no more clients
  };
  SocketDriver::ON_CONNECT = [&](int id, bool ok) {
    ASSERT_TRUE(ok);
    SocketDriver::recv(id, 0);
    // A script may run the frame's step itself; nothing is delivered twice or lost by it.
    SocketDriver::Inst()->Update();
  };
  SocketDriver::ON_READ = [&](int id, std::optional<std::string> bytes) {
    ASSERT_TRUE(bytes.has_value());
    if (id == clientId) {
      clientGot += *bytes;
      if (clientGot == "welcome") SocketDriver::send(id, "thanks");
      SocketDriver::recv(id, 0);
    } else {
      serverGot += *bytes;
      if (serverGot != "thanks") SocketDriver::recv(id, 0);
    }
  };
  clientId = SocketDriver::connect("127.0.0.1", SocketDriver::localport(listenId), 0);
  ASSERT_TRUE(StepUntil([&] { return serverGot == "thanks"; }));
  EXPECT_EQ(clientGot, "welcome");
  EXPECT_FALSE(SocketContext::Find(listenId));
  EXPECT_TRUE(SocketContext::Find(serverId));
}

TEST_F(SocketDriverTest, ARaisingCallbackLeavesTheRestOfTheBatchForTheNextUpdate) {
  const DriverPair pair = ConnectPair();
  SocketDriver::closefd(pair.clientId);
  // Without a socket each read is queued at once, so all three are in one batch.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
  int calls = 0;
  SocketDriver::ON_READ = [&](int, std::optional<std::string>) {
    if (++calls == 1) throw std::runtime_error("script error");
  };
  auto driver = SocketDriver::Inst();
  EXPECT_THROW(driver->Update(), std::runtime_error);
  EXPECT_EQ(calls, 1);
  driver->Update();
  EXPECT_EQ(calls, 3);
  driver->Update();
  EXPECT_EQ(calls, 3);
}

TEST_F(SocketDriverTest, ConnectionAcceptedAfterItsListenerClosedIsClosed) {
  const int listenId = ListenAnyPort();
  PlainPeer client;
  client.Connect(SocketDriver::localport(listenId));
  // Give the worker a moment to complete the accept, so that its job waits for a frame that finds the
  // listener gone (had it not completed, closing the listener resets the connection just the same).
  std::this_thread::sleep_for(20ms);
  SocketDriver::close(listenId);
  const int contextsBefore = SocketContext::CTX_ID;
  StepFor(50ms);
  EXPECT_TRUE(accepts.empty());
  EXPECT_EQ(SocketContext::CTX_ID, contextsBefore);
  EXPECT_EQ(client.ReadUpTo(1), "") << "the accepted end is closed";
}

// Both ways the driver goes away stop its workers and deliver nothing more.
class SocketDriverTeardownTest : public SocketDriverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SocketDriverTeardownTest, StopsWorkersAndDropsQueuedJobs) {
  const DriverPair pair = ConnectPair();
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
  ASSERT_TRUE(SocketDriver::recv(pair.serverId, 0));
  ASSERT_TRUE(SocketDriver::send(pair.serverId, "in flight"));
  std::this_thread::sleep_for(20ms);  // let the read complete into the queue
  auto driver = SocketDriver::Inst();
  if (GetParam()) {
    scenix::Engine::Get().SendApplicationQuit();
  } else {
    scenix::Object::DestroyImmediate(driver->gameObjectPtr());
    EXPECT_TRUE(SocketDriver::IsNull());
  }
  EXPECT_TRUE(SocketContext::CTX_MAP.empty());
  driver->Update();
  scenix::Engine::Get().Step();
  EXPECT_TRUE(reads.empty());
  EXPECT_FALSE(SocketDriver::recv(pair.clientId, 0));

  // The next use starts a service again; ids go on.
  const DriverPair next = ConnectPair();
  EXPECT_GT(next.listenId, pair.serverId);
}

INSTANTIATE_TEST_SUITE_P(QuitOrDestroy, SocketDriverTeardownTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ApplicationQuit" : "Destroy"; });

}  // namespace
}  // namespace gf_net_test
