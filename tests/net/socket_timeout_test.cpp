// Connect and read time-outs on the engine's real-time clock.

#include <gtest/gtest.h>

#include <chrono>

#include "net/socket_context.h"
#include "net/socket_driver.h"
#include "scenix/engine.h"
#include "socket_test_support.h"

namespace gf_net_test {
namespace {

using GF::SocketContext;
using GF::SocketDriver;

// Advances the manual clock by `seconds` and steps one frame, which runs the time-outs.
void AdvanceAndStep(scenix::ManualClock& clock, double seconds) {
  // Advancing comes before the step because the frame judges deadlines by the clock as it stands.
  // No wall time passes here, so skipping 1000 s costs nothing.
  clock.Advance(seconds);
  scenix::Engine::Get().Step();
}

TEST_F(SocketDriverTest, ConnectToASilentPeerTimesOutAfterTwoSecondsOfRealTime) {
  // A manual clock moves only when advanced, so this test needs one that runs by itself to measure
  // real waiting.
  scenix::Engine::Get().SetClock(std::make_shared<scenix::SystemClock>());
  SilentPeer silent;
  const auto start = std::chrono::steady_clock::now();
  const int id = SocketDriver::connect("127.0.0.1", silent.port(), 2);
  ASSERT_NE(id, 0);
  // The 6 s limit lies above the 3.5 s bound below, so a late time-out still reaches the checks
  // and shows how late it was.
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }, 6s));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(connects[0], std::make_pair(id, false));
  EXPECT_GE(waited, 1.9);
  EXPECT_LT(waited, 3.5);
  ASSERT_TRUE(SocketContext::Find(id));
  // A failed connect leaves the context findable by its id, but without a socket.
  EXPECT_FALSE(SocketContext::Find(id)->fd);
}

TEST_F(SocketDriverTest, ConnectTimeOutCountsFromTheCallOnTheEngineClock) {
  SilentPeer silent;
  struct Case {
    double ti;
    bool expires;
  } cases[] = {{2, true}, {0, false}, {-1, false}};
  // Only the positive time-out may expire; 0 and -1 must both mean waiting without a limit.
  for (const Case& c : cases) {
    connects.clear();
    const int id = SocketDriver::connect("127.0.0.1", silent.port(), c.ti);
    ASSERT_NE(id, 0);
    AdvanceAndStep(*clock, 1.9);
    // 1.9 s is just short of the 2 s deadline. The extra frames give a wrongly early callback wall
    // time to arrive.
    StepFor(30ms);
    EXPECT_TRUE(connects.empty()) << "ti " << c.ti;
    // The clock now stands 1001.9 s after the call, far beyond 2 s, so a connect still pending has
    // no deadline at all.
    AdvanceAndStep(*clock, 1000);
    if (c.expires) {
      ASSERT_TRUE(StepUntil([&] { return !connects.empty(); })) << "ti " << c.ti;
      EXPECT_EQ(connects[0], std::make_pair(id, false));
    } else {
      StepFor(30ms);
      EXPECT_TRUE(connects.empty()) << "ti " << c.ti;
      EXPECT_TRUE(SocketContext::Find(id)->fd) << "ti " << c.ti;
    }
    // The endless cases are still connecting here, so each is closed before the next round reuses
    // the recorder.
    SocketDriver::close(id);
  }
}

TEST_F(SocketDriverTest, ReadTimeOutClosesTheSocketAndReportsTheEnd) {
  const DriverPair pair = ConnectPair();
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 5));
  AdvanceAndStep(*clock, 4.9);
  StepFor(30ms);
  EXPECT_TRUE(reads.empty());
  // 4.9 + 0.2 = 5.1 s, just past the 5 s given to recv.
  AdvanceAndStep(*clock, 0.2);
  ASSERT_TRUE(StepUntil([&] { return !reads.empty(); }));
  EXPECT_EQ(reads[0].id, pair.clientId);
  // An empty optional is how the end of the stream is reported, as opposed to a read with bytes.
  EXPECT_FALSE(reads[0].bytes.has_value());
  // The context stays, without a socket; the peer sees the end.
  ASSERT_TRUE(SocketContext::Find(pair.clientId));
  EXPECT_FALSE(SocketDriver::send(pair.clientId, "late"));
  ASSERT_TRUE(SocketDriver::recv(pair.serverId, 0));
  // The client's own end event is already in the list, so the peer's is the second.
  ASSERT_TRUE(StepUntil([&] { return reads.size() == 2; }));
  EXPECT_EQ(reads[1].id, pair.serverId);
  EXPECT_FALSE(reads[1].bytes.has_value());
}

TEST_F(SocketDriverTest, ADeliveredReadClearsItsTimeOut) {
  const DriverPair pair = ConnectPair();
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 5));
  ASSERT_TRUE(SocketDriver::send(pair.serverId, "in time"));
  ASSERT_TRUE(StepUntil([&] { return !reads.empty(); }));
  EXPECT_EQ(reads[0].bytes, "in time");
  // Delivery has to reset the deadline, or the 60 s jump below would close a connection that is
  // merely idle.
  EXPECT_EQ(SocketContext::Find(pair.clientId)->expiryRead, SocketContext::kNoExpiry);
  AdvanceAndStep(*clock, 60);
  // Sending fails once the socket is gone, as the test above shows, so success here proves that it
  // survived.
  EXPECT_TRUE(SocketDriver::send(pair.clientId, "still open"));
}

}  // namespace
}  // namespace gf_net_test
