#include "net/socket_jobs.h"

#include "net/socket_channel.h"
#include "net/socket_context.h"
#include "net/socket_driver.h"
#include "scenix/log.h"

namespace GF {

namespace {

// A copy, so that a callback may replace the field while it runs. An unset callback has nobody to tell.
template <class Callback, class... Args>
void Notify(const Callback& field, Args&&... args) {
  Callback callback = field;
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

void JobAccept::Finish(std::unique_ptr<JobAccept> job, const asio::error_code& error, asio::ip::tcp::socket peer) {
  auto next = std::make_unique<JobAccept>(job->listenid, job->listenfd);
  if (!error) {
    job->clientfd.emplace(std::move(peer));
    job->listenfd->RearmAfterSuccess(std::move(next));
  } else if (error != asio::error::operation_aborted) {
    if (job->listenfd->RearmAfterFailure(std::move(next))) job->failure = error.message();
  }
  SocketDriver::_put(std::move(job));
}

// A connection accepted for a listening context that is gone is closed with the job: no context, no call.
void JobAccept::invoke() {
  if (!failure.empty()) scenix::Log::Warning("accept failed on socket {0}: {1}; retrying with a delay", listenid, failure);
  if (!SocketContext::Find(listenid) || !clientfd) return;
  auto channel = std::make_shared<StreamChannel>(listenfd->service(), std::move(*clientfd));
  const int32_t newId = SocketContext::Create(std::move(channel)).id;
  Notify(SocketDriver::ON_ACCEPT, listenid, newId);
}

void JobConnect::Finish(std::unique_ptr<JobConnect> job, const asio::error_code& error) {
  job->succeed = !error;
  SocketDriver::_put(std::move(job));
}

void JobConnect::invoke() {
  SocketContext* context = SocketContext::Find(id);
  if (!context) return;
  context->expiryConn = SocketContext::kNoExpiry;
  Notify(SocketDriver::ON_CONNECT, id, succeed);
}

void JobRead::Finish(std::unique_ptr<JobRead> job, const asio::error_code& error, size_t received) {
  if (error || received == 0 || !job->buffer) {
    job->buffer.reset();
  } else {
    job->readSize = static_cast<int32_t>(received);
    // A full read already is the exact array; a short one gets an array of its own length.
    if (received < job->buffer->size()) job->buffer = std::string(job->buffer->data(), received);
  }
  SocketDriver::_put(std::move(job));
}

void JobRead::invoke() {
  SocketContext* context = SocketContext::Find(id);
  if (!context) return;
  context->expiryRead = SocketContext::kNoExpiry;
  context->bufferSize = SocketContext::NextBufferSize(bufferSize, readSize);
  Notify(SocketDriver::ON_READ, id, std::move(buffer));
}

}  // namespace GF
