/*
 * Owns a coroutine frame and steps it through the IEnumerator interface. The body first runs on
 * the first MoveNext, and its exceptions are stored in the promise and rethrown from there.
 */
#include "scenix/routine.h"

#include <stdexcept>

namespace scenix {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  // The frame stays suspended at its end and never frees itself, so its owner has to destroy it.
  if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  // Resuming a coroutine from inside its own step is undefined; refuse it loudly instead.
  if (resuming_) throw std::logic_error("a routine cannot advance itself from inside its own step");
  resuming_ = true;
  handle_.resume();
  resuming_ = false;
  // Taking the error out means it is thrown once; later calls see a finished coroutine and return
  // false.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

YieldValue Routine::Current() { return handle_ ? handle_.promise().current : nullptr; }

void Routine::Reset() { throw std::logic_error("a routine cannot be reset"); }

}  // namespace scenix
