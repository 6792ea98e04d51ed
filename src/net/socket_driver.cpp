#include "net/socket_driver.h"

#include <asio/ip/tcp.hpp>

#include "net/socket_channel.h"
#include "net/socket_jobs.h"
#include "net/socket_service.h"
#include "scenix/frame_phases.h"
#include "scenix/time.h"

namespace GF {

std::vector<std::unique_ptr<SocketJob>> SocketDriver::FRONT;
std::vector<std::unique_ptr<SocketJob>> SocketDriver::BACK;

namespace {

double Now() { return scenix::Time::realtimeSinceStartupAsDouble(); }

bool ValidPort(int port, int lowest) { return port >= lowest && port <= 65535; }

}  // namespace

// At process exit the workers stop before the contexts and queues they use are destroyed, even when no
// quit reached the driver. Constructed on first use of a service, so destroyed before those statics.
struct SocketDriver::ExitGuard {
  ~ExitGuard() {
    if (SERVICE_OWNER) SERVICE_OWNER->StopService();
  }
};

SocketDriver::~SocketDriver() { StopService(); }

void SocketDriver::OnDestroy() {
  StopService();
  SingletonMono::OnDestroy();
}

void SocketDriver::OnApplicationQuit() { StopService(); }

const std::shared_ptr<SocketService>& SocketDriver::Service() {
  static ExitGuard exitGuard;
  if (!service_) {
    // One service at a time: a driver that lost its slot without being torn down gives up its own.
    if (SERVICE_OWNER && SERVICE_OWNER != this) SERVICE_OWNER->StopService();
    service_ = std::make_shared<SocketService>(kWorkerThreads);
    SERVICE_OWNER = this;
  }
  return service_;
}

void SocketDriver::StopService() {
  if (!service_) return;
  for (auto& [id, context] : SocketContext::CTX_MAP) context.CloseFd();
  SocketContext::CTX_MAP.clear();
  service_->Stop();
  {
    std::lock_guard lock(LOCK);
    FRONT.clear();
    QUEUED.store(false, std::memory_order_relaxed);
  }
  BACK.clear();
  BACK_NEXT = 0;
  service_.reset();
  if (SERVICE_OWNER == this) SERVICE_OWNER = nullptr;
}

std::optional<asio::ip::address> SocketDriver::Resolve(const std::string& host, SocketService& service) {
  if (auto cached = DNS_CACHE.find(host); cached != DNS_CACHE.end()) return cached->second;
  asio::ip::tcp::resolver resolver(service.io());
  asio::error_code error;
  auto results = resolver.resolve(host, "", error);
  if (error || results.empty()) return std::nullopt;
  asio::ip::address first = results.begin()->endpoint().address();
  DNS_CACHE.emplace(host, first);
  return first;
}

// IPv4 first, as listening sockets always were; a host with only IPv6 addresses listens there.
std::optional<asio::ip::address> SocketDriver::ListenAddress(const std::string& host, SocketService& service) {
  if (host.empty() || host == "0.0.0.0") return asio::ip::address_v4::any();
  asio::ip::tcp::resolver resolver(service.io());
  asio::error_code error;
  auto v4 = resolver.resolve(asio::ip::tcp::v4(), host, "", error);
  if (!error && !v4.empty()) return v4.begin()->endpoint().address();
  auto any = resolver.resolve(host, "", error);
  if (error || any.empty()) return std::nullopt;
  return any.begin()->endpoint().address();
}

int SocketDriver::listen(const std::string& host, int port) {
  if (!ValidPort(port, 0)) return 0;
  auto driver = Inst();
  if (!driver) return 0;
  // Only the address asked for is opened; "" and "0.0.0.0" ask for every interface.
  std::optional<asio::ip::address> address = ListenAddress(host, *driver->Service());
  if (!address) return 0;
  auto channel = std::make_shared<ListenChannel>(driver->Service());
  if (!channel->Open(*address, static_cast<uint16_t>(port), kListenBacklog)) return 0;
  const int32_t id = SocketContext::Create(channel).id;
  channel->Accept(std::make_unique<JobAccept>(id, channel));
  return id;
}

int SocketDriver::connect(const std::string& host, int port, double ti) {
  if (!ValidPort(port, 1)) return 0;
  auto driver = Inst();
  if (!driver) return 0;
  const std::shared_ptr<SocketService>& service = driver->Service();
  std::optional<asio::ip::address> address = Resolve(host, *service);
  if (!address) return 0;
  const asio::ip::tcp::endpoint peer(*address, static_cast<uint16_t>(port));
  auto channel = std::make_shared<StreamChannel>(service);
  if (!channel->Open(peer.protocol())) return 0;
  SocketContext& context = SocketContext::Create(channel);
  if (ti > 0) context.expiryConn = Now() + ti;
  channel->Connect(peer, std::make_unique<JobConnect>(context.id, channel));
  return context.id;
}

bool SocketDriver::recv(int id, double ti) {
  SocketContext* context = SocketContext::Find(id);
  if (!context) return false;
  if (ti > 0) context->expiryRead = Now() + ti;
  std::shared_ptr<StreamChannel> stream = context->Stream();
  auto job = std::make_unique<JobRead>(id, stream, context->bufferSize);
  if (stream) {
    stream->Read(std::move(job));
  } else {
    _put(std::move(job));  // no socket: the job carries no buffer and reports the end
  }
  return true;
}

bool SocketDriver::send(int id, std::string chunk, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  SocketContext* context = SocketContext::Find(id);
  if (!context) return refuse("unknown socket id " + std::to_string(id));
  std::shared_ptr<StreamChannel> stream = context->Stream();
  if (!stream) return refuse("socket " + std::to_string(id) + " is closed");
  const size_t size = chunk.size();
  switch (stream->Send(std::move(chunk))) {
    case StreamChannel::SendOutcome::Queued:
      return true;
    case StreamChannel::SendOutcome::Closed:
      return refuse("socket " + std::to_string(id) + " is closed");
    case StreamChannel::SendOutcome::QueueFull:
      break;
  }
  return refuse("the send queue of socket " + std::to_string(id) + " is full: " + std::to_string(stream->Queued()) +
                " bytes wait and " + std::to_string(size) + " more would pass the limit of " +
                std::to_string(stream->QueueLimit()));
}

int64_t SocketDriver::queued(int id) {
  SocketContext* context = SocketContext::Find(id);
  std::shared_ptr<StreamChannel> stream = context ? context->Stream() : nullptr;
  return stream ? static_cast<int64_t>(stream->Queued()) : 0;
}

bool SocketDriver::setsendlimit(int id, int64_t bytes) {
  SocketContext* context = SocketContext::Find(id);
  std::shared_ptr<StreamChannel> stream = context ? context->Stream() : nullptr;
  if (!stream || bytes < 1) return false;
  stream->SetQueueLimit(static_cast<size_t>(bytes));
  return true;
}

int64_t SocketDriver::sendlimit(int id) {
  SocketContext* context = SocketContext::Find(id);
  std::shared_ptr<StreamChannel> stream = context ? context->Stream() : nullptr;
  return stream ? static_cast<int64_t>(stream->QueueLimit()) : 0;
}

void SocketDriver::closefd(int id) {
  if (SocketContext* context = SocketContext::Find(id)) context->CloseFd();
}

void SocketDriver::close(int id) {
  SocketContext* context = SocketContext::Find(id);
  if (!context) return;
  context->CloseFd();
  SocketContext::Remove(id);
}

int SocketDriver::localport(int id) {
  SocketContext* context = SocketContext::Find(id);
  return context && context->fd ? context->fd->LocalPort() : 0;
}

void SocketDriver::_put(std::unique_ptr<SocketJob> job) {
  std::lock_guard lock(LOCK);
  FRONT.push_back(std::move(job));
  QUEUED.store(true, std::memory_order_release);
}

void SocketDriver::Update() {
  scenix::PhaseScope phase(scenix::phase::kSocketJobs);
  RunBatch();  // whatever a callback that raised left of the last batch
  if (QUEUED.load(std::memory_order_acquire)) {
    std::lock_guard lock(LOCK);
    FRONT.swap(BACK);
    QUEUED.store(false, std::memory_order_relaxed);
  }
  RunBatch();
  ExpireContexts(Now());
}

// Each job leaves the batch before it runs: a callback that raises leaves the rest, in order, for the next
// Update, and no job runs twice. A callback may call Update itself or tear the driver down.
void SocketDriver::RunBatch() {
  while (BACK_NEXT < BACK.size()) {
    std::unique_ptr<SocketJob> job = std::move(BACK[BACK_NEXT++]);
    job->invoke();
  }
  BACK.clear();
  BACK_NEXT = 0;
}

// The socket is closed and the context stays: the pending operation fails on its worker thread and is
// reported on a later frame.
void SocketDriver::ExpireContexts(double now) {
  for (auto& [id, context] : SocketContext::CTX_MAP) {
    if (context.expiryConn < now) {
      context.expiryConn = SocketContext::kNoExpiry;
      context.CloseFd();
    }
    if (context.expiryRead < now) {
      context.expiryRead = SocketContext::kNoExpiry;
      context.CloseFd();
    }
  }
}

}  // namespace GF
