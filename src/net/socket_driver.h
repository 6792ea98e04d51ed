#pragma once
// TCP connections for the scripts, without blocking the frame. The scripts open, read, write and close
// connections by id; the asynchronous socket calls run on the driver's worker threads, and a completion
// only fills its job and queues it; the main thread runs the queued jobs once per frame in Update and
// calls ON_ACCEPT, ON_CONNECT or ON_READ. Everything except _put is main-thread code.

#include <asio/ip/address.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/socket_context.h"
#include "shell/singleton_mono.h"

namespace GF {

class SocketJob;
class SocketService;

class SocketDriver : public SingletonMono<SocketDriver> {
 public:
  using AcceptCallback = std::function<void(int, int)>;                       // listen id, new id
  using ConnectCallback = std::function<void(int, bool)>;                     // id, succeeded
  using ReadCallback = std::function<void(int, std::optional<std::string>)>;  // id, bytes or none: the end

  // Listens on host's address only ("" and "0.0.0.0": every local IPv4 address) with a backlog of 1024;
  // the id, or 0.
  static int listen(const std::string& host, int port);
  // Starts a connect and returns its id at once, or 0 (no callback follows) when the name does not
  // resolve or the socket cannot be made. `ti` > 0: give up after that many seconds of real time.
  static int connect(const std::string& host, int port, double ti);
  // Starts one receive (at most one chunk); false for an unknown id. `ti` > 0 as for connect.
  static bool recv(int id, double ti);
  // Queues a chunk; chunks go out whole and in call order. False for an unknown id, a closed socket or a
  // chunk that would take the connection's queue past its limit (nothing of it is queued); `why` then
  // says which. Closing hands the chunks not yet started to the kernel first; a write in flight is cut short.
  static bool send(int id, std::string chunk, std::string* why = nullptr);
  // Bytes queued on a connection that the kernel has not taken yet; 0 for an unknown id.
  static int64_t queued(int id);
  // The most bytes a connection's queue holds (8 MiB unless changed); false for an unknown id or a
  // limit below 1.
  static bool setsendlimit(int id, int64_t bytes);
  static int64_t sendlimit(int id);
  // Closes the socket but keeps the context: completions still pending are reported.
  static void closefd(int id);
  // Closes the socket and forgets the context: completions that arrive later are dropped.
  static void close(int id);
  // The local port of a context's socket; 0 when it has none.
  static int localport(int id);

  // Runs the jobs queued since the last frame, then the time-outs.
  void Update() override;
  // Queues a finished job; the only operation of the worker threads.
  static void _put(std::unique_ptr<SocketJob> job);

  static inline AcceptCallback ON_ACCEPT;
  static inline ConnectCallback ON_CONNECT;
  static inline ReadCallback ON_READ;
  // The first address each host name resolved to; never refreshed.
  static inline std::unordered_map<std::string, asio::ip::address> DNS_CACHE;

  SocketDriver() = default;
  ~SocketDriver() override;

 protected:
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static constexpr int kWorkerThreads = 2;
  static constexpr int kListenBacklog = 1024;

  // The running service, started on first use.
  const std::shared_ptr<SocketService>& Service();
  // Closes every context, stops and joins the workers and discards every queued job.
  void StopService();
  static std::optional<asio::ip::address> Resolve(const std::string& host, SocketService& service);
  static std::optional<asio::ip::address> ListenAddress(const std::string& host, SocketService& service);
  static void RunBatch();
  static void ExpireContexts(double now);

  std::shared_ptr<SocketService> service_;

  struct ExitGuard;

  static inline SocketDriver* SERVICE_OWNER = nullptr;  // the one driver whose service runs
  static inline std::mutex LOCK;                        // guards FRONT
  static inline std::atomic<bool> QUEUED{false};       // FRONT holds jobs; spares idle frames the lock
  static std::vector<std::unique_ptr<SocketJob>> FRONT;  // queued by the workers since the last swap
  static std::vector<std::unique_ptr<SocketJob>> BACK;   // being run by the main thread
  static inline size_t BACK_NEXT = 0;                    // the next job of BACK to run
};

}  // namespace GF
