#include "hot_update/background_md5.h"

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

struct BackgroundMd5::State {
  GF::Utils::Md5Stream md5;  // touched by the worker only while jobs of this stream are queued
  std::mutex mutex;
  std::condition_variable drained;
  int pending = 0;
  bool failed = false;
};

namespace {

// One thread for every stream: jobs of a stream run in the order they were posted.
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
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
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
};

HashQueue& Queue() {
  static HashQueue queue;
  return queue;
}

void Enqueue(const std::shared_ptr<BackgroundMd5::State>& state, std::function<void(GF::Utils::Md5Stream&)> step) {
  {
    std::lock_guard lock(state->mutex);
    ++state->pending;
  }
  Queue().Post([state, step = std::move(step)] {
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
  Enqueue(state_, [chunk = std::vector<char>(bytes, bytes + size)](GF::Utils::Md5Stream& md5) {
    md5.Update(chunk.data(), chunk.size());
  });
}

void BackgroundMd5::Reset() {
  Enqueue(state_, [](GF::Utils::Md5Stream& md5) { md5.Reset(); });
}

std::string BackgroundMd5::Finish() {
  std::unique_lock lock(state_->mutex);
  state_->drained.wait(lock, [this] { return state_->pending == 0; });
  const bool failed = std::exchange(state_->failed, false);
  std::string text = state_->md5.Finish();
  return failed ? std::string() : text;
}

}  // namespace HotUpdate
