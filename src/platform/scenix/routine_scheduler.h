#pragma once
// Runs routines and keeps the waiting ones until what they wait for has come (engine-internal).
// The player loop calls RunFixedStep after each physics step's FixedUpdate, RunFrame after Update and
// RunEndOfFrame at the end of the frame.

#include <memory>
#include <vector>

#include "scenix/coroutine.h"

namespace scenix::detail {

class RoutineScheduler {
 public:
  // Runs the first step now; the handle, or null when the routine ended (or failed) in that step.
  std::shared_ptr<Coroutine> Start(MonoBehaviour& owner, std::shared_ptr<IEnumerator> routine);
  // Ends a routine: no further step runs; routines waiting for it go on.
  void Stop(Coroutine& routine);

  void RunFixedStep();
  void RunFrame();
  void RunEndOfFrame();
  // Ends the owner's routines without running anything, not even their waiters (teardown without hooks).
  static void DropAll(MonoBehaviour& owner);
  // Drops every routine without running anything (engine reset).
  void Clear();

 private:
  // Routines waiting for one moment of the frame. A batch is taken out before it runs, so that a routine
  // that waits again for the same moment lands in the next batch.
  struct WaitList {
    std::vector<std::shared_ptr<Coroutine>> waiting;
    std::vector<std::shared_ptr<Coroutine>> batch;
    std::vector<std::shared_ptr<Coroutine>>& Take();
  };

  static void Drop(Coroutine& routine);
  void Advance(const std::shared_ptr<Coroutine>& routine);
  void Finish(Coroutine& routine);
  void Schedule(const std::shared_ptr<Coroutine>& routine, const YieldValue& value);
  // For the per-frame list: whether the routine's wait is over.
  bool Ready(Coroutine& routine);
  void RunAll(WaitList& list);

  WaitList frame_;  // next frame, seconds and custom waits
  WaitList fixed_;
  WaitList end_of_frame_;
};

}  // namespace scenix::detail
