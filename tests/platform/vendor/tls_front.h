/*
 * Ends TLS in front of a plain backend and copies bytes both ways, one thread per client
 * connection. The constructor makes and loads the certificate, binds a free loopback port and
 * starts the accepting thread, so the object is ready once built. AcceptLoop hands each socket to
 * a worker running Serve, which finishes the handshake before it opens its own connection to the
 * backend. The threads share the stopping flag, which the destructor sets before it joins them.
 */
#pragma once
// HTTPS on loopback for tests: a TLS front (OpenSSL) with a certificate made for the test, passing each
// connection's bytes to a plain TestHttpServer behind it. No system store trusts the certificate; a
// test trusts it through the web request's CA setting.
//
//   TestHttpServer http;
//   TlsFront https(dir, http.port());
//   https.Url("/sync");  https.certificate();

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/scratch_dir.h"
#include "platform/scenix/web_request_test_server.h"

class TlsFront {
 public:
  TlsFront(const gftest::ScratchDir& dir, int backendPort) : cert_(dir.Path("tls-cert.pem")), backend_(backendPort) {
    const std::string key = dir.Path("tls-key.pem");
    // The address goes into subjectAltName because the URL names the host by IP and clients match
    // that against the IP entries there. -nodes leaves the key unencrypted, so loading it needs no
    // passphrase.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert_ + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl req failed");
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate_file(ctx_, cert_.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, key.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("TlsFront: cannot load the certificate");
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
      throw std::runtime_error("TlsFront: cannot listen on loopback");
    // The bind left the port at 0, so the kernel picked a free one, and getsockname reads back
    // which.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since the loop uses the listener and its workers use the context.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~TlsFront() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // The acceptor is joined first: it alone adds workers, so afterwards the list can be walked
    // without the mutex.
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    SSL_CTX_free(ctx_);
  }
  TlsFront(const TlsFront&) = delete;
  TlsFront& operator=(const TlsFront&) = delete;

  std::string Url(const std::string& path = "") const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  const std::string& certificate() const { return cert_; }

 private:
  void AcceptLoop() {
    while (!stopping_) {
      int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, client] { Serve(client); });
    }
  }

  int ConnectBackend() const {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(backend_));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }

  // Pumps bytes both ways until either side closes or the front stops.
  void Serve(int client) {
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, client);
    int backend = -1;
    if (SSL_accept(ssl) == 1 && (backend = ConnectBackend()) >= 0) {
      char buffer[16384];
      bool open = true;
      while (open && !stopping_) {
        pollfd fds[2] = {{client, POLLIN, 0}, {backend, POLLIN, 0}};
        // Decrypted bytes held inside OpenSSL don't make the socket readable, so poll is skipped
        // while some are pending. The 50 ms timeout brings an idle connection back to check the
        // stopping flag.
        if (SSL_pending(ssl) == 0 && ::poll(fds, 2, 50) <= 0) continue;
        if (SSL_pending(ssl) > 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
          const int got = SSL_read(ssl, buffer, sizeof buffer);
          // A short or failed send ends the connection, and MSG_NOSIGNAL turns a closed backend
          // into an error instead of SIGPIPE.
          open = got > 0 && ::send(backend, buffer, static_cast<size_t>(got), MSG_NOSIGNAL) == got;
        }
        if (open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
          const ssize_t got = ::recv(backend, buffer, sizeof buffer, 0);
          open = got > 0 && SSL_write(ssl, buffer, static_cast<int>(got)) == got;
        }
      }
      SSL_shutdown(ssl);
    }
    // SSL_free leaves a descriptor given through SSL_set_fd open, so the client socket is closed
    // separately.
    SSL_free(ssl);
    if (backend >= 0) ::close(backend);
    ::close(client);
  }

  std::string cert_;
  int backend_;
  SSL_CTX* ctx_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};
