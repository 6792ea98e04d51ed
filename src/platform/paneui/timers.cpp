/*
 * Keeps the timers in one vector and calls those that are due whenever Advance moves the clock.
 * Removal during a run only marks an entry, and the sweep at the end of Advance erases it, so
 * indexes stay valid while callbacks add or remove timers.
 */
#include "paneui/timers.h"

#include <algorithm>
#include <string>

#include "paneui/error.h"
#include "paneui/stage.h"
#include "scenix/exception_report.h"

namespace paneui {

Timers& Timers::inst() { return *Stage::inst().timers(); }

Timers::Id Timers::Add(double interval, int repeat, Callback callback) {
  // Written as a negated test so that NaN is refused too.
  if (!(interval >= 0)) throw Error("Timers.Add: the interval must not be negative, not " + std::to_string(interval));
  if (repeat < 0) throw Error("Timers.Add: the repeat count must not be negative, not " + std::to_string(repeat));
  if (!callback) return 0;
  const Id id = nextId_++;
  timers_.push_back({id, interval, repeat, std::move(callback), now_ + interval});
  return id;
}

const Timers::Timer* Timers::Find(Id id) const {
  auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id && !t.removed; });
  return it == timers_.end() ? nullptr : &*it;
}

void Timers::Remove(Id id) {
  for (auto& timer : timers_) {
    if (timer.id == id) timer.removed = true;
  }
}

bool Timers::Exists(Id id) const { return Find(id) != nullptr; }

int Timers::RemainingCalls(Id id) const {
  const Timer* timer = Find(id);
  return timer ? timer->repeat : 0;
}

std::size_t Timers::count() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.removed; }));
}

void Timers::Advance(double deltaTime) {
  now_ += deltaTime;
  // By index and id: a callback may add timers (the vector grows) or remove any of them.
  const std::size_t running = timers_.size();
  for (std::size_t i = 0; i < running; ++i) {
    Timer& timer = timers_[i];
    if (timer.removed || timer.due > now_) continue;
    // With interval 1 and due 1, a clock at 1.25 gives 2, which keeps the rhythm; a clock at 3.5
    // gives 3.5, so it fires at the next update.
    timer.due = std::max(timer.due + timer.interval, now_);
    const Id id = timer.id;
    // Marked before the count drops to 0, which would otherwise mean endless; the last callback
    // already sees its timer as gone.
    if (timer.repeat == 1) timer.removed = true;
    if (timer.repeat > 0) --timer.repeat;
    Callback callback = timer.callback;  // the slot may move while it runs
    try {
      callback();
    } catch (...) {
      scenix::ReportException(std::current_exception(), "  in a UI timer");
      Remove(id);
    }
  }
  std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

}  // namespace paneui
