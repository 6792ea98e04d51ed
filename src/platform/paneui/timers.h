#pragma once
// Timers on the toolkit's clock: the unscaled frame time that Stage::Update advances, so a stepped
// clock steps them exactly. A timer calls its function `interval` seconds after it was added and then
// every `interval` seconds, `repeat` times (0: until removed); an interval of 0 calls it at every update.
// A timer fires at most once an update: after a long frame it is due again at the next one, with no
// burst of calls. One added by a timer's function waits for the next update; one removed while the
// timers run is not called again, even later in the same update. A function that raises is reported
// and its timer removed (it would raise again).

#include <cstdint>
#include <functional>
#include <vector>

namespace paneui {

class Timers {
 public:
  using Callback = std::function<void()>;
  using Id = std::int64_t;

  // The stage's timers.
  static Timers& inst();

  // A timer's id (never 0); a null callback adds nothing and answers 0. A negative interval or repeat
  // raises paneui::Error.
  Id Add(double interval, int repeat, Callback callback);
  // Once, at the next update.
  Id CallLater(Callback callback) { return Add(0, 1, std::move(callback)); }
  // Every frame until removed.
  Id AddUpdate(Callback callback) { return Add(0, 0, std::move(callback)); }
  void Remove(Id id);
  bool Exists(Id id) const;
  // Calls still to come; 0 for a timer without an end or one that is gone.
  int RemainingCalls(Id id) const;
  std::size_t count() const;
  void Clear() { timers_.clear(); }

  // One frame of `deltaTime` unscaled seconds (the stage calls it).
  void Advance(double deltaTime);

 private:
  struct Timer {
    Id id;
    double interval;
    int repeat;  // calls left; 0 for no end
    Callback callback;
    double due;  // on the clock below
    bool removed = false;
  };
  const Timer* Find(Id id) const;

  std::vector<Timer> timers_;
  Id nextId_ = 1;
  double now_ = 0;  // seconds the timers have been advanced
};

}  // namespace paneui
