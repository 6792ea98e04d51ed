#include "net/socket_channel.h"

#include <asio/post.hpp>

#include <algorithm>
#include <chrono>

#include "net/socket_jobs.h"
#include "net/socket_service.h"

namespace GF {

namespace {

// Completions of operations a worker started. Marked as continuations, they run on that same worker
// instead of waking another.

struct ReadDone {
  std::unique_ptr<JobRead> job;
  void operator()(const asio::error_code& error, size_t received) { JobRead::Finish(std::move(job), error, received); }
  friend bool asio_handler_is_continuation(ReadDone*) { return true; }
};

struct WriteDone {
  std::shared_ptr<StreamChannel> channel;
  void operator()(const asio::error_code& error, size_t written) const { channel->OnWritten(error, written); }
  friend bool asio_handler_is_continuation(WriteDone*) { return true; }
};

}  // namespace

SocketChannel::SocketChannel(std::shared_ptr<SocketService> service) : service_(std::move(service)) {}

// --- StreamChannel ---

StreamChannel::StreamChannel(std::shared_ptr<SocketService> service)
    : SocketChannelOf(service, asio::ip::tcp::socket(service->io())) {}

StreamChannel::StreamChannel(std::shared_ptr<SocketService> service, asio::ip::tcp::socket accepted)
    : SocketChannelOf(std::move(service), std::move(accepted)) {}

bool StreamChannel::Open(const asio::ip::tcp& protocol) {
  std::lock_guard lock(mutex_);
  asio::error_code error;
  socket_.open(protocol, error);
  return !error;
}

// asio never runs the completion inside async_connect itself, so Finish is not entered from this
// call while mutex_ is held.
void StreamChannel::Connect(const asio::ip::tcp::endpoint& peer, std::unique_ptr<JobConnect> job) {
  std::lock_guard lock(mutex_);
  socket_.async_connect(peer, [job = std::move(job)](const asio::error_code& error) mutable {
    JobConnect::Finish(std::move(job), error);
  });
}

void StreamChannel::Read(std::unique_ptr<JobRead> job) {
  asio::post(service_->io(),
             [self = shared_from_this(), job = std::move(job)]() mutable { self->StartRead(std::move(job)); });
}

void StreamChannel::StartRead(std::unique_ptr<JobRead> job) {
  std::unique_lock lock(mutex_);
  if (!socket_.is_open()) {
    // Released first so that Finish does not run under mutex_.
    lock.unlock();
    JobRead::Finish(std::move(job), asio::error::bad_descriptor, 0);
    return;
  }
  job->buffer.emplace(static_cast<size_t>(job->bufferSize), '\0');
  // Taken before job is moved into ReadDone, which leaves job null. The move passes on only the
  // pointer, so the buffer stays at this address until the read completes.
  auto target = asio::buffer(job->buffer->data(), job->buffer->size());
  socket_.async_read_some(target, ReadDone{std::move(job)});
}

StreamChannel::SendOutcome StreamChannel::Send(std::string chunk) {
  std::lock_guard lock(queue_mutex_);
  if (closed_) return SendOutcome::Closed;
  if (chunk.empty()) return SendOutcome::Queued;
  if (chunk.size() > queue_limit_ - std::min(queued_, queue_limit_)) return SendOutcome::QueueFull;
  queued_ += chunk.size();
  outgoing_.push_back(std::move(chunk));
  if (!writing_) {
    writing_ = true;
    start_posted_ = true;
    asio::post(service_->io(), [self = shared_from_this()] { self->StartWrite(); });
  }
  return SendOutcome::Queued;
}

size_t StreamChannel::Queued() {
  std::lock_guard lock(queue_mutex_);
  return queued_;
}

size_t StreamChannel::QueueLimit() {
  std::lock_guard lock(queue_mutex_);
  return queue_limit_;
}

void StreamChannel::SetQueueLimit(size_t bytes) {
  std::lock_guard lock(queue_mutex_);
  queue_limit_ = bytes;
}

void StreamChannel::StartWrite() {
  std::lock_guard lock(mutex_);
  {
    std::lock_guard queueLock(queue_mutex_);
    start_posted_ = false;
    if (outgoing_.empty()) {  // the close handed everything over
      writing_ = false;
      return;
    }
  }
  // Called after the queue lock's scope has ended, because WriteFront takes queue_mutex_ itself.
  WriteFront();
}

void StreamChannel::Close() {
  std::lock_guard lock(mutex_);
  asio::error_code ignored;
  {
    std::lock_guard queueLock(queue_mutex_);
    closed_ = true;
    if (start_posted_) {
      HandOverQueue();
    } else if (writing_) {
      // The write in flight may already be in the kernel: the rest follows it from OnWritten, and only
      // then does the socket close. Pending reads end now.
      close_after_write_ = true;
      socket_.shutdown(asio::socket_base::shutdown_receive, ignored);
      return;
    }
  }
  socket_.close(ignored);
}

// No write of the queue has started, so none is in flight: what the kernel takes without waiting goes out
// now, and a send followed at once by closefd still delivers its chunk.
void StreamChannel::HandOverQueue() {
  asio::error_code error;
  socket_.non_blocking(true, error);
  while (!error && !outgoing_.empty()) {
    const std::string& front = outgoing_.front();
    front_written_ +=
        socket_.write_some(asio::buffer(front.data() + front_written_, front.size() - front_written_), error);
    if (front_written_ == front.size()) {
      outgoing_.pop_front();
      front_written_ = 0;
    }
  }
  outgoing_.clear();
  front_written_ = 0;
  queued_ = 0;
}

void StreamChannel::WriteFront() {
  asio::const_buffer rest;
  {
    std::lock_guard queueLock(queue_mutex_);
    const std::string& front = outgoing_.front();
    rest = asio::buffer(front.data() + front_written_, front.size() - front_written_);
  }
  // The buffer points into the front chunk after the queue lock is gone, so that chunk must stay
  // unchanged until OnWritten; Send only appends behind it.
  socket_.async_write_some(rest, WriteDone{shared_from_this()});
}

// A chunk leaves the queue only when all of it has gone out; an error drops the rest.
void StreamChannel::OnWritten(const asio::error_code& error, size_t written) {
  std::lock_guard lock(mutex_);
  {
    std::lock_guard queueLock(queue_mutex_);
    if (!error) {
      front_written_ += written;
      queued_ -= written;
      if (front_written_ == outgoing_.front().size()) {
        outgoing_.pop_front();
        front_written_ = 0;
      }
    }
    if (error || close_after_write_) {
      if (!error) HandOverQueue();
      outgoing_.clear();
      front_written_ = 0;
      queued_ = 0;
      writing_ = false;
      if (close_after_write_) {
        asio::error_code ignored;
        socket_.close(ignored);
      }
      return;
    }
    if (outgoing_.empty()) {
      writing_ = false;
      return;
    }
  }
  WriteFront();
}

// --- ListenChannel ---

ListenChannel::ListenChannel(std::shared_ptr<SocketService> service)
    : SocketChannelOf(service, asio::ip::tcp::acceptor(service->io())), backoff_(service->io()) {}

bool ListenChannel::Open(const asio::ip::address& address, uint16_t port, int backlog) {
  std::lock_guard lock(mutex_);
  const asio::ip::tcp::endpoint local(address, port);
  asio::error_code error;
  socket_.open(local.protocol(), error);
  // Has to be set between open and bind, since bind is the step it affects. Each step runs only if
  // the one before succeeded, and a failure closes the acceptor again.
  if (!error) socket_.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) socket_.bind(local, error);
  if (!error) socket_.listen(backlog, error);
  if (error) {
    asio::error_code ignored;
    socket_.close(ignored);
  }
  return !error;
}

void ListenChannel::Accept(std::unique_ptr<JobAccept> job) {
  std::lock_guard lock(mutex_);
  if (!socket_.is_open()) return;  // closed: nothing more to accept
  socket_.async_accept([job = std::move(job)](const asio::error_code& error, asio::ip::tcp::socket peer) mutable {
    JobAccept::Finish(std::move(job), error, std::move(peer));
  });
}

void ListenChannel::RearmAfterSuccess(std::unique_ptr<JobAccept> job) {
  {
    std::lock_guard lock(mutex_);
    failures_in_a_row_ = 0;
  }
  // Accept locks mutex_ itself, so the block above must release it first.
  Accept(std::move(job));
}

// Waits before accepting again, doubling the delay with each failure in a row up to kMaxBackoffMs.
// Returns true only for the first failure since a success; on a closed channel it returns false
// and the job is destroyed.
bool ListenChannel::RearmAfterFailure(std::unique_ptr<JobAccept> job) {
  std::lock_guard lock(mutex_);
  if (!socket_.is_open()) return false;
  // The cap keeps the shift small however long the failures go on. The third failure in a row has
  // shift 2, four times the first delay, unless kMaxBackoffMs is lower.
  const int shift = failures_in_a_row_ < 8 ? failures_in_a_row_ : 8;
  const int delay = std::min(kFirstBackoffMs << shift, kMaxBackoffMs);
  const bool firstOfBurst = failures_in_a_row_++ == 0;
  backoff_.expires_after(std::chrono::milliseconds(delay));
  backoff_.async_wait([self = shared_from_this(), job = std::move(job)](const asio::error_code& error) mutable {
    // A cancelled wait arrives with an error, and the job is then dropped without another accept.
    if (!error) self->Accept(std::move(job));
  });
  return firstOfBurst;
}

}  // namespace GF
