/*
 * Runs the socket driver frame by frame over loopback, records what its callbacks report and
 * supplies the far ends it talks to. The fixture points the driver's static callbacks at its own
 * lists, which fill when the driver's update runs, so tests step frames until a list shows what
 * they wait for. PlainPeer is a blocking socket outside the driver, and SilentPeer is a port where
 * connects stay unanswered.
 */
#include "socket_test_support.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <thread>

#include "scenix/engine.h"
#include "scenix/object.h"

namespace gf_net_test {

using GF::SocketDriver;

void SocketDriverTest::SetUp() {
  clock = scenix::Engine::ResetForTests();
  SocketDriver::ON_ACCEPT = [this](int listenId, int newId) { accepts.emplace_back(listenId, newId); };
  SocketDriver::ON_CONNECT = [this](int id, bool ok) { connects.emplace_back(id, ok); };
  SocketDriver::ON_READ = [this](int id, std::optional<std::string> bytes) {
    reads.push_back(ReadEvent{id, std::move(bytes)});
  };
}

void SocketDriverTest::TearDown() {
  // Destroying the driver stops its workers and drops queued jobs before the callbacks are taken
  // away.
  if (SocketDriver::ExistInstance()) scenix::Object::DestroyImmediate(SocketDriver::Inst()->gameObjectPtr());
  // The callbacks are static but capture this fixture, so left in place they would write into a
  // destroyed object during a later test.
  SocketDriver::ON_ACCEPT = nullptr;
  SocketDriver::ON_CONNECT = nullptr;
  SocketDriver::ON_READ = nullptr;
  // Also static: a name planted by one test would otherwise still resolve in the next.
  SocketDriver::DNS_CACHE.clear();
  scenix::Engine::ResetForTests();
}

bool SocketDriverTest::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is checked before the first frame, so one that already holds steps nothing.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    scenix::Engine::Get().Step();
    // Gives the worker threads time between frames instead of spinning.
    std::this_thread::sleep_for(100us);
  }
  return true;
}

void SocketDriverTest::StepFor(std::chrono::milliseconds span) {
  // The condition never holds, so the wait always runs its full span and its false result means
  // nothing here.
  StepUntil([] { return false; }, span);
}

int SocketDriverTest::ListenAnyPort() {
  const int id = SocketDriver::listen("", 0);
  EXPECT_NE(id, 0);
  return id;
}

DriverPair SocketDriverTest::ConnectPair() {
  DriverPair pair;
  pair.listenId = ListenAnyPort();
  // Counts are compared, not emptiness, because a test may build several pairs: the second one
  // starts at 1 and 1 and waits for 2 of each.
  const size_t acceptsBefore = accepts.size(), connectsBefore = connects.size();
  pair.clientId = SocketDriver::connect("127.0.0.1", SocketDriver::localport(pair.listenId), 0);
  EXPECT_NE(pair.clientId, 0);
  EXPECT_TRUE(StepUntil([&] { return accepts.size() > acceptsBefore && connects.size() > connectsBefore; }));
  // A failed EXPECT does not stop the function, and back() on an empty list would be undefined.
  if (accepts.size() > acceptsBefore) pair.serverId = accepts.back().second;
  EXPECT_TRUE(connects.size() > connectsBefore && connects.back() == std::make_pair(pair.clientId, true));
  return pair;
}

std::vector<ReadEvent> SocketDriverTest::ReadsOf(int id) const {
  std::vector<ReadEvent> found;
  for (const ReadEvent& event : reads) {
    if (event.id == id) found.push_back(event);
  }
  return found;
}

// --- PlainPeer ---

PlainPeer::PlainPeer()
    : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)), socket_(io_) {}

// Blocks until a connection is there. The kernel queues one that came earlier, so the driver may
// connect first.
void PlainPeer::Accept() { acceptor_.accept(socket_); }

void PlainPeer::Connect(int port) {
  socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)));
}

void PlainPeer::Write(const std::string& bytes) { asio::write(socket_, asio::buffer(bytes)); }

bool PlainPeer::WaitDelivered(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int unacknowledged = 0;
    // Counts sent bytes the other end has not acknowledged yet. Zero means they all reached its
    // kernel, not that anyone has read them.
    if (::ioctl(socket_.native_handle(), SIOCOUTQ, &unacknowledged) != 0) return false;
    if (unacknowledged == 0) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100us);
  }
}

std::string PlainPeer::ReadUpTo(size_t count, std::chrono::seconds limit) {
  // The limit applies to each recv, not to the whole call, so a slow but steady sender can take
  // longer.
  timeval timeout{static_cast<time_t>(limit.count()), 0};
  ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string bytes;
  char chunk[4096];
  while (bytes.size() < count) {
    const ssize_t got = ::recv(socket_.native_handle(), chunk, std::min(sizeof chunk, count - bytes.size()), 0);
    // Zero is the peer's close and a negative value a timeout or error. Either way the caller gets
    // what came so far, such as 24 bytes when it asked for up to 100.
    if (got <= 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  return bytes;
}

// --- SilentPeer ---

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

// With a backlog of 0 the accept queue holds one connection; while it is full and never accepted, the
// kernel drops every further handshake, so connects there stay pending until they give up.
SilentPeer::SilentPeer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 0) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ADD_FAILURE() << "silent peer: cannot listen";
    return;
  }
  // The bind asked for port 0, and getsockname has since replaced it with the port the kernel
  // chose.
  port_ = ntohs(address.sin_port);
  const sockaddr_in peer = Loopback(port_);
  for (int i = 0; i < 2; ++i) {
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    // The first connect blocks until its handshake is done, so the queue is full before the second
    // starts. That one would hang here if it blocked too.
    if (i > 0) ::fcntl(filler, F_SETFL, O_NONBLOCK);  // the second one already goes unanswered
    ::connect(filler, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    fillers_.push_back(filler);
  }
}

SilentPeer::~SilentPeer() {
  for (int filler : fillers_) ::close(filler);
  if (listener_ >= 0) ::close(listener_);
}

}  // namespace gf_net_test
