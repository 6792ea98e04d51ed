#include "hot_update/background_md5.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "files/md5_stream.h"

namespace HotUpdate {

namespace {

// One thread and its jobs, which run in the order they were posted.
class HashQueue {
 public:
  ~HashQueue() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void Post(std::function<void()> job) {
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
      wake = idle_;
    }
    // A busy worker looks at the queue before it sleeps again: waking it would only cost a system call.
    if (wake) wake_.notify_one();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      idle_ = true;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      idle_ = false;
      if (jobs_.empty()) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::thread worker_;
  bool stopping_ = false;
  bool idle_ = false;  // the worker waits for a job
};

// The streams of the downloads in flight are spread over a few threads: one thread would hash more
// slowly than the network delivers.
constexpr unsigned kMostThreads = 4;
// Bytes gathered before they are handed to the thread.
constexpr std::size_t kHandOverBytes = std::size_t{256} << 10;

HashQueue& NextQueue() {
  static std::array<HashQueue, kMostThreads> queues;  // each starts its thread on its first job
  static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  static unsigned next = 0;  // streams are made on the main thread
  return queues[next++ % count];
}

}  // namespace

struct BackgroundMd5::State {
  GF::Utils::Md5Stream md5;  // touched by the worker only while jobs of this stream are queued
  HashQueue& queue = NextQueue();  // every job of this stream, so they run in order
  std::mutex mutex;
  std::condition_variable drained;
  int pending = 0;
  bool failed = false;
};

namespace {

void Enqueue(const std::shared_ptr<BackgroundMd5::State>& state, std::function<void(GF::Utils::Md5Stream&)> step) {
  {
    std::lock_guard lock(state->mutex);
    ++state->pending;
  }
  state->queue.Post([state, step = std::move(step)] {
    bool failed = false;
    try {
      step(state->md5);
    } catch (const std::exception&) {
      failed = true;  // reported as a digest that matches nothing
    }
    std::lock_guard lock(state->mutex);
    state->failed = state->failed || failed;
    if (--state->pending == 0) state->drained.notify_all();
  });
}

}  // namespace

BackgroundMd5::BackgroundMd5() : state_(std::make_shared<State>()) {}

BackgroundMd5::~BackgroundMd5() = default;  // queued jobs keep the state alive

void BackgroundMd5::Update(const char* bytes, std::size_t size) {
  if (gathered_.capacity() == 0) gathered_.reserve(kHandOverBytes);
  gathered_.insert(gathered_.end(), bytes, bytes + size);
  if (gathered_.size() >= kHandOverBytes) HandOver();
}

void BackgroundMd5::HandOver() {
  if (gathered_.empty()) return;
  handedOver_ = true;
  Enqueue(state_, [chunk = std::exchange(gathered_, {})](GF::Utils::Md5Stream& md5) {
    md5.Update(chunk.data(), chunk.size());
  });
}

void BackgroundMd5::Reset() {
  gathered_.clear();
  if (!std::exchange(handedOver_, false)) return;  // the digest is still empty
  Enqueue(state_, [](GF::Utils::Md5Stream& md5) { md5.Reset(); });
}

bool BackgroundMd5::IsReady() {
  HandOver();
  std::lock_guard lock(state_->mutex);
  return state_->pending == 0;
}

std::string BackgroundMd5::Finish() {
  HandOver();
  handedOver_ = false;
  std::unique_lock lock(state_->mutex);
  state_->drained.wait(lock, [this] { return state_->pending == 0; });
  const bool failed = std::exchange(state_->failed, false);
  std::string text = state_->md5.Finish();
  return failed ? std::string() : text;
}

}  // namespace HotUpdate
