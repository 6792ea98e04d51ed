#pragma once
// C++20 coroutines as routines for host code. A function returning Routine is a routine body:
//
//   scenix::Routine Blink(std::shared_ptr<Lamp> lamp) {
//     for (;;) { lamp->Toggle(); co_yield scenix::Wait::Seconds(0.5f); }
//   }
//   behaviour->StartCoroutine(Blink(lamp));
//
// `co_yield nullptr;` waits for the next frame, `co_return;` ends the routine. Pass parameters by value: the
// body runs over later frames, long after the caller's locals (and a lambda's captures) are gone. An
// exception thrown by the body comes out of the MoveNext call that ran the step.

#include <coroutine>
#include <exception>
#include <utility>

#include "scenix/coroutine.h"

namespace scenix {

class Routine final : public IEnumerator {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(YieldValue value) noexcept {
      current = std::move(value);
      return {};
    }
    void return_void() noexcept { current = nullptr; }
    void unhandled_exception() noexcept {
      error = std::current_exception();
      current = nullptr;
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() override;

  bool MoveNext() override;
  YieldValue Current() override;
  // A compiled routine cannot restart; throws std::logic_error (as the engine's generated iterators do).
  void Reset() override;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
  bool resuming_ = false;
};

}  // namespace scenix

// Inside a routine body: runs `routine` to its end, one of its steps per step of the caller, passing its
// waits on. An exception it raises ends the caller too (a routine started on its own would only be logged).
#define SCENIX_YIELD_FROM(routine)                                         \
  for (::scenix::Routine scenix_inner_ = (routine); scenix_inner_.MoveNext();) \
  co_yield scenix_inner_.Current()
