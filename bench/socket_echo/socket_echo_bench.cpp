// Round trips and bulk throughput between two contexts of the socket driver on loopback, with the driver
// stepped as fast as possible (Update in a loop, like --unlimited frames), against a plain pair of
// blocking sockets doing the same exchange in the same run. Prints the ratios at the end.
//
// Each completion reaches the scripts on the frame after it happens, so a round trip takes at least two
// frames (the server's read, then the client's); the frames that delivered something are counted too.

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "common/ratio_reporter.h"
#include "net/socket_driver.h"
#include "scenix/object.h"

using GF::SocketDriver;

namespace {

constexpr size_t kMessage = 64;
constexpr size_t kChunk = size_t{64} << 10;
// Exactly 512 chunks, so both bulk loops land on this total and no bytes are left over to be
// counted in the next iteration.
constexpr size_t kBulk = size_t{32} << 20;
// The most the driver's sender may run ahead of the server: 64 chunks. It bounds what is queued
// while keeping the connection busy.
constexpr size_t kInFlight = size_t{4} << 20;

// --- the driver pair ---

struct DriverPair {
  // Zero means no connection yet: the constructor steps the driver until the accept handler stores
  // a nonzero serverId.
  int serverId = 0, clientId = 0;
  bool echo = true;
  // Set by a failed connect or a read without bytes and never cleared, so later benchmarks on the
  // shared pair are skipped with an error too.
  bool broken = false;
  bool frameDelivered = false;
  // Running totals over all benchmarks, never reset; callers measure from the value they find at
  // the start.
  size_t serverReceived = 0, clientReceived = 0;
  int64_t serverReads = 0;
  std::shared_ptr<SocketDriver> driver;

  DriverPair() {
    // The handlers capture this, so the pair must not move while the driver can call them. They
    // are set before listen and connect, so no event is missed.
    SocketDriver::ON_ACCEPT = [this](int, int id) {
      serverId = id;
      SocketDriver::recv(id, 0);
    };
    SocketDriver::ON_CONNECT = [this](int id, bool ok) {
      broken |= !ok;
      SocketDriver::recv(id, 0);
    };
    SocketDriver::ON_READ = [this](int id, std::optional<std::string> bytes) {
      frameDelivered = true;
      // No bytes means the connection gives no more data; returning here leaves the read unrenewed
      // and lets the waiting loops end.
      if (!bytes) {
        broken = true;
        return;
      }
      if (id == serverId) {
        serverReceived += bytes->size();
        ++serverReads;
        // The size is added above, before the move takes the string's contents.
        if (echo) SocketDriver::send(id, std::move(*bytes));
      } else {
        clientReceived += bytes->size();
      }
      // Each delivery asks for the next read; without this the stream would stop after one.
      SocketDriver::recv(id, 0);
    };
    // Port 0 lets the system pick a free one, which localport then reports, so the listener has to
    // exist before the connect.
    const int listenId = SocketDriver::listen("", 0);
    clientId = SocketDriver::connect("127.0.0.1", SocketDriver::localport(listenId), 0);
    driver = SocketDriver::Inst();
    while (!serverId && !broken) driver->Update();
  }

  // One frame; true when it delivered a completion.
  bool Frame() {
    // Cleared first because the read handler sets it from inside Update.
    frameDelivered = false;
    driver->Update();
    return frameDelivered;
  }
};

// Built on first use and shared by both driver benchmarks, so connecting stays outside their timed
// loops.
DriverPair& Driver() {
  static DriverPair pair;
  return pair;
}

// Every driver round trip of the run, for the per-frame summary.
struct RoundTripTally {
  int64_t trips = 0, frames = 0, deliveringFrames = 0;
  double seconds = 0;
};

// Google Benchmark calls a benchmark function several times, also while choosing the iteration
// count; the sums here cover all those calls.
RoundTripTally& Tally() {
  static RoundTripTally tally;
  return tally;
}

void BM_DriverRoundTrip(benchmark::State& state) {
  DriverPair& pair = Driver();
  pair.echo = true;
  const std::string message(kMessage, 'r');
  int64_t frames = 0, deliveringFrames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Waits for a byte count, not for one read, since TCP may split a message: from a total of 128
    // the loop runs until 192, however the 64 bytes arrive.
    const size_t target = pair.clientReceived + kMessage;
    SocketDriver::send(pair.clientId, message);
    while (pair.clientReceived < target && !pair.broken) {
      ++frames;
      deliveringFrames += pair.Frame();
    }
  }
  if (pair.broken) state.SkipWithError("connection lost");
  RoundTripTally& tally = Tally();
  tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  tally.trips += state.iterations();
  tally.frames += frames;
  tally.deliveringFrames += deliveringFrames;
  const double trips = static_cast<double>(state.iterations());
  state.counters["round_trips/s"] = benchmark::Counter(trips, benchmark::Counter::kIsRate);
  state.counters["frames/trip"] = static_cast<double>(frames) / trips;
  state.counters["delivering_frames/trip"] = static_cast<double>(deliveringFrames) / trips;
}

void BM_DriverBulk(benchmark::State& state) {
  DriverPair& pair = Driver();
  // The server now only counts what it reads, so the traffic is one way.
  pair.echo = false;
  const std::string block(kChunk, 'b');
  const int64_t readsBefore = pair.serverReads;
  for (auto _ : state) {
    const size_t start = pair.serverReceived;
    size_t sent = 0;
    while (pair.serverReceived - start < kBulk && !pair.broken) {
      // The frame first: the reads it delivers start again before the sender spends its time copying.
      pair.Frame();
      // With nothing received yet, 64 blocks go out and the window is full; each further 64 KiB
      // the server reads admits one more block. The subtraction cannot wrap, as the server never
      // receives more than was sent.
      while (sent < kBulk && sent - (pair.serverReceived - start) < kInFlight) {
        SocketDriver::send(pair.clientId, block);
        sent += kChunk;
      }
    }
  }
  if (pair.broken) state.SkipWithError("connection lost");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulk));
  state.counters["bytes/read"] =
      static_cast<double>(state.iterations() * kBulk) / static_cast<double>(pair.serverReads - readsBefore);
}

// --- the plain pair: blocking sockets, the peer on its own thread ---

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
    // process; here it fails and the writer's loop stops. A send may take only part of the data,
    // hence the loop.
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::recv(fd, data, size, 0);
    // Zero is the peer's orderly close, which counts as failure because the full size did not
    // arrive.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A connected pair of loopback sockets: first is the benchmark's end, second the peer's.
std::pair<int, int> PlainConnection() {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero for bind to choose; getsockname writes the real one back for the connect.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
  ::listen(listener, 1);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  ::connect(client, reinterpret_cast<sockaddr*>(&address), length);
  // One thread can do both ends: the kernel completes the connect through the listen backlog
  // before accept is called.
  const int server = ::accept(listener, nullptr, nullptr);
  ::close(listener);
  return {client, server};
}

void BM_PlainRoundTrip(benchmark::State& state) {
  auto [client, server] = PlainConnection();
  std::thread echo([server = server] {
    char message[kMessage];
    while (ReadAll(server, message, kMessage) && WriteAll(server, message, kMessage)) {
    }
  });
  char message[kMessage] = {'r'};
  for (auto _ : state) {
    if (!WriteAll(client, message, kMessage) || !ReadAll(client, message, kMessage)) {
      state.SkipWithError("plain round trip failed");
      break;
    }
  }
  ::shutdown(client, SHUT_RDWR);
  // The shutdown makes the echo thread's read fail, so the join returns; only then is its
  // descriptor closed.
  echo.join();
  ::close(client);
  ::close(server);
  state.counters["round_trips/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

void BM_PlainBulk(benchmark::State& state) {
  auto [reader, writer] = PlainConnection();
  // Writes without pause, held back only by full socket buffers, until the reader's end closes.
  std::thread sender([writer = writer] {
    const std::string block(kChunk, 'b');
    while (WriteAll(writer, block.data(), block.size())) {
    }
  });
  std::string buffer(kChunk, '\0');
  for (auto _ : state) {
    for (size_t got = 0; got < kBulk; got += kChunk) {
      if (!ReadAll(reader, buffer.data(), kChunk)) {
        state.SkipWithError("plain bulk read failed");
        break;
      }
    }
  }
  ::shutdown(reader, SHUT_RDWR);
  ::close(reader);
  // Joined after the reader closes, which unblocks a pending send, and before the writer's
  // descriptor is released.
  sender.join();
  ::close(writer);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBulk));
}

// Wall time, since the main thread's CPU time would leave out the peer thread and the waiting.
#define GF_SOCKET_BENCH(fn) \
  BENCHMARK(fn)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
GF_SOCKET_BENCH(BM_DriverRoundTrip);
GF_SOCKET_BENCH(BM_PlainRoundTrip);
GF_SOCKET_BENCH(BM_DriverBulk);
GF_SOCKET_BENCH(BM_PlainBulk);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  gfbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_DriverRoundTrip", "BM_PlainRoundTrip");
  reporter.PrintRatio("BM_DriverBulk", "BM_PlainBulk", 1.0);
  // A filter can leave out the driver round trip; zero trips would then be divided by.
  if (Tally().trips > 0) {
    const double trips = static_cast<double>(Tally().trips);
    std::printf("driver round trip: %.1f us, %.2f frames with a delivery (2 by design: the server's read, then "
                "the client's), %.0f frames stepped\n",
                Tally().seconds * 1e6 / trips, static_cast<double>(Tally().deliveringFrames) / trips,
                static_cast<double>(Tally().frames) / trips);
  }
  // Destroyed while the static pair its handlers point to still exists, and only if some benchmark
  // made it.
  if (SocketDriver::ExistInstance()) scenix::Object::DestroyImmediate(SocketDriver::Inst()->gameObjectPtr());
  benchmark::Shutdown();
  return 0;
}
