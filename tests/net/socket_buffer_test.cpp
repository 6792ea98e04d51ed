// The adaptive read buffer: full reads double it up to 65536, short reads halve it down to 1024.

#include <gtest/gtest.h>

#include <string>

#include "net/socket_context.h"
#include "net/socket_driver.h"
#include "socket_test_support.h"

namespace gf_net_test {
namespace {

using GF::SocketContext;
using GF::SocketDriver;

struct ReadStep {
  bool full;           // the peer sends exactly the current buffer size, else 100 bytes
  int expectedBuffer;  // the context's buffer size after the read
};

TEST_F(SocketDriverTest, ReadBufferGrowsOnFullReadsAndHalvesOnShortOnes) {
  PlainPeer peer;
  const int id = SocketDriver::connect("127.0.0.1", peer.port(), 0);
  ASSERT_NE(id, 0);
  peer.Accept();
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }));
  EXPECT_EQ(SocketContext::Find(id)->bufferSize, 1024);

  const ReadStep steps[] = {
      {true, 2048},  {true, 4096},  {true, 8192},  {true, 16384}, {true, 32768}, {true, 65536}, {true, 65536},
      {false, 32768}, {false, 16384}, {false, 8192}, {false, 4096}, {false, 2048}, {false, 1024}, {false, 1024},
      {true, 2048},
  };
  char fill = 'a';
  for (const ReadStep& step : steps) {
    const int before = SocketContext::Find(id)->bufferSize;
    const std::string sent(step.full ? static_cast<size_t>(before) : 100, fill++);
    peer.Write(sent);
    // Every byte already waits in the receive queue, so the read returns all of them at once.
    ASSERT_TRUE(peer.WaitDelivered());
    const size_t count = reads.size();
    ASSERT_TRUE(SocketDriver::recv(id, 0));
    ASSERT_TRUE(StepUntil([&] { return reads.size() > count; }));
    ASSERT_TRUE(reads.back().bytes.has_value());
    EXPECT_EQ(*reads.back().bytes, sent) << "read into a buffer of " << before;
    EXPECT_EQ(SocketContext::Find(id)->bufferSize, step.expectedBuffer) << "after a read into " << before;
  }
}

TEST(SocketContextTest, NextBufferSizeStaysWithinLimits) {
  struct Case {
    int bufferSize, readSize, next;
  } cases[] = {
      {1024, 1024, 2048}, {32768, 32768, 65536}, {65536, 65536, 65536}, {65536, 65535, 32768},
      {2048, 1, 1024},    {1024, 1023, 1024},    {1024, 0, 1024},       {4096, 0, 2048},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SocketContext::NextBufferSize(c.bufferSize, c.readSize), c.next) << c.bufferSize << "/" << c.readSize;
  }
}

}  // namespace
}  // namespace gf_net_test
