#pragma once
// A small HTTP/1.1 server on loopback for the tests of everything that speaks through the web request.
// It runs on threads of its own (one per connection) and answers by route; a response can hold its body
// at chosen offsets until the test lets it go on, or drop the connection part way, so tests decide
// exactly when bytes arrive.
//
//   TestHttpServer server;
//   server.Serve("/a.txt", "hello");
//   server.ServeHeld("/slow", big, {10});   // sends 10 bytes of the body, then waits
//   server.Release();                        // the held response sends on
//   server.ServeDirectory("/tmp/site");      // other paths answer with the files below a folder
//   server.ServeEndless("/flood");           // a body without a length that never ends

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct TestHeaderLess {
  bool operator()(const std::string& a, const std::string& b) const { return ::strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct TestHttpRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string, TestHeaderLess> headers;
  std::string body;
};

struct TestHttpResponse {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Body offsets at which the server waits for one Release() before sending on (Content-Length is the
  // whole body from the start).
  std::vector<size_t> pauses;
  // Closes the connection after this many body bytes.
  std::optional<size_t> closeAfter;
  // Sends `body` over and over, without a length, until the peer closes the connection.
  bool endless = false;
};

class TestHttpServer {
 public:
  using Handler = std::function<TestHttpResponse(const TestHttpRequest&)>;

  TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 128) != 0) {
      throw std::runtime_error("TestHttpServer: cannot listen on loopback");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~TestHttpServer() { Stop(); }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  void Serve(const std::string& path, std::string body, int status = 200, std::string reason = "OK") {
    TestHttpResponse response;
    response.status = status;
    response.reason = std::move(reason);
    response.body = std::move(body);
    Handle(path, [response](const TestHttpRequest&) { return response; });
  }
  // Every answer holds its body at each of `pauses` until a Release().
  void ServeHeld(const std::string& path, std::string body, std::vector<size_t> pauses) {
    TestHttpResponse response;
    response.body = std::move(body);
    response.pauses = std::move(pauses);
    Handle(path, [response](const TestHttpRequest&) { return response; });
  }

  // Every answer is an endless stream of `chunk`.
  void ServeEndless(const std::string& path, std::string chunk = std::string(64 * 1024, 'x')) {
    TestHttpResponse response;
    response.body = std::move(chunk);
    response.endless = true;
    Handle(path, [response](const TestHttpRequest&) { return response; });
  }

  // Paths without a route answer with the file below `root` (404 when there is none), as a static file
  // server does.
  void ServeDirectory(std::string root) {
    std::lock_guard lock(mutex_);
    directory_ = std::move(root);
  }

  // Lets one held response go on past its next pause.
  void Release(int permits = 1) {
    std::lock_guard lock(mutex_);
    permits_ += permits;
    wake_.notify_all();
  }

  std::vector<TestHttpRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const TestHttpRequest& r) { return r.path == path; }));
  }
  // Connections being answered right now.
  int ActiveConnections() const { return active_.load(); }
  int MaxActiveConnections() const { return max_active_.load(); }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
      for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
      wake_.notify_all();
    }
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
  }

 private:
  void AcceptLoop() {
    while (true) {
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      std::lock_guard lock(mutex_);
      if (fd < 0 || stopping_) {
        if (fd >= 0) ::close(fd);
        return;
      }
      // The head and the body go out in separate sends; without this the body can wait for a delayed ACK.
      int noDelay = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
      open_.push_back(fd);
      workers_.emplace_back([this, fd] { ServeConnection(fd); });
    }
  }

  void ServeConnection(int fd) {
    std::string buffer;
    while (auto request = ReadRequest(fd, buffer)) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        auto it = routes_.find(request->path.substr(0, request->path.find('?')));
        if (it != routes_.end()) handler = it->second;
      }
      TestHttpResponse response;
      if (handler) {
        response = handler(*request);
      } else if (!FromDirectory(request->path, response)) {
        response.status = 404;
        response.reason = "Not Found";
        response.body = "no route";
      }
      int now = ++active_;
      int seen = max_active_.load();
      while (now > seen && !max_active_.compare_exchange_weak(seen, now)) {
      }
      bool keepOpen = Answer(fd, response);
      --active_;
      if (!keepOpen) break;
    }
    std::lock_guard lock(mutex_);
    open_.erase(std::remove(open_.begin(), open_.end(), fd), open_.end());
    ::close(fd);
  }

  // The path with its percent-encoded bytes decoded, as a file server reads it.
  static std::string Decoded(const std::string& path) {
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
      if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
        decoded += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        decoded += path[i];
      }
    }
    return decoded;
  }

  bool FromDirectory(const std::string& path, TestHttpResponse& response) {
    std::string root;
    {
      std::lock_guard lock(mutex_);
      root = directory_;
    }
    const std::string decoded = Decoded(path.substr(0, path.find('?')));
    const std::filesystem::path relative = std::filesystem::path(decoded).relative_path();
    if (root.empty() || decoded.find("..") != std::string::npos) return false;
    std::ifstream file(std::filesystem::path(root) / relative, std::ios::binary);
    if (!file || std::filesystem::is_directory(std::filesystem::path(root) / relative)) return false;
    std::ostringstream body;
    body << file.rdbuf();
    response.body = body.str();
    return true;
  }

  std::optional<TestHttpRequest> ReadRequest(int fd, std::string& buffer) {
    size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (!ReadMore(fd, buffer)) return std::nullopt;
    }
    TestHttpRequest request;
    std::string head = buffer.substr(0, end);
    buffer.erase(0, end + 4);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t space = first.find(' ');
    request.method = first.substr(0, space);
    request.path = first.substr(space + 1, first.rfind(' ') - space - 1);
    size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
      size_t next = head.find("\r\n", at);
      if (next == std::string::npos) next = head.size();
      std::string line = head.substr(at, next - at);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        size_t value = line.find_first_not_of(' ', colon + 1);
        request.headers[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
      }
      at = next + 2;
    }
    size_t length = 0;
    if (auto it = request.headers.find("Content-Length"); it != request.headers.end()) length = std::stoul(it->second);
    while (buffer.size() < length) {
      if (!ReadMore(fd, buffer)) return std::nullopt;
    }
    request.body = buffer.substr(0, length);
    buffer.erase(0, length);
    return request;
  }

  static bool ReadMore(int fd, std::string& buffer) {
    char chunk[16384];
    ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(got));
    return true;
  }

  // False when the connection must close after this response.
  bool Answer(int fd, const TestHttpResponse& response) {
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    if (response.endless) return AnswerEndless(fd, head + "Connection: close\r\n\r\n", response.body);
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (!SendAll(fd, head.data(), head.size())) return false;
    size_t limit = response.closeAfter.value_or(response.body.size());
    size_t sent = 0;
    std::vector<size_t> pauses = response.pauses;
    std::sort(pauses.begin(), pauses.end());
    for (size_t pause : pauses) {
      size_t upTo = std::min(pause, limit);
      if (upTo > sent && !SendAll(fd, response.body.data() + sent, upTo - sent)) return false;
      sent = std::max(sent, upTo);
      if (sent >= limit || !WaitForPermit()) break;
    }
    if (sent < limit && !SendAll(fd, response.body.data() + sent, limit - sent)) return false;
    return !response.closeAfter && !IsStopping();
  }

  bool AnswerEndless(int fd, const std::string& head, const std::string& chunk) {
    if (!SendAll(fd, head.data(), head.size())) return false;
    while (!IsStopping() && SendAll(fd, chunk.data(), chunk.size())) {
    }
    return false;
  }

  bool WaitForPermit() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return permits_ > 0 || stopping_; });
    if (stopping_) return false;
    --permits_;
    return true;
  }

  bool IsStopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  static bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
      ssize_t put = ::send(fd, data, size, MSG_NOSIGNAL);
      if (put <= 0) return false;
      data += put;
      size -= static_cast<size_t>(put);
    }
    return true;
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> workers_;
  std::vector<int> open_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Handler> routes_;
  std::string directory_;
  std::vector<TestHttpRequest> requests_;
  int permits_ = 0;
  bool stopping_ = false;
  std::atomic<int> active_{0};
  std::atomic<int> max_active_{0};
};
