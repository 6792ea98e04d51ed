/*
 * Steps routines until they yield and files each one under the moment it waits for. Start runs the
 * first step through Advance, and Schedule then puts the handle in a frame, fixed-step or
 * end-of-frame list, or among the waiters of another routine. The Run methods take a list's batch
 * and advance it again. Finish ends a routine and advances its waiters, while Drop ends it
 * silently. The finished_ flag makes stale list entries harmless, and stepping_ keeps an iterator
 * alive while its own code is running.
 */
#include "scenix/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "scenix/component.h"
#include "scenix/exception_report.h"
#include "scenix/log.h"
#include "scenix/time.h"

namespace scenix {

Coroutine::Coroutine(Key, MonoBehaviour* owner, std::shared_ptr<IEnumerator> routine)
    : YieldInstruction(Kind::Routine), routine_(std::move(routine)), owner_(owner) {}

// The deadline is fixed at construction: 0.5 seconds requested at 10.0 ends at 10.5, however late
// the wait is yielded.
WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : until_(Time::realtimeSinceStartupAsDouble() + seconds) {}

bool WaitForSecondsRealtime::keepWaiting() { return Time::realtimeSinceStartupAsDouble() < until_; }

const std::shared_ptr<WaitForEndOfFrame>& Wait::EndOfFrame() {
  static const auto instance = std::make_shared<WaitForEndOfFrame>();
  return instance;
}

const std::shared_ptr<WaitForFixedUpdate>& Wait::FixedUpdate() {
  static const auto instance = std::make_shared<WaitForFixedUpdate>();
  return instance;
}

namespace detail {
namespace {

void LogRoutineError(std::exception_ptr error) { ReportException(error); }

enum class Poll { Waiting, Done, Failed };

// An exception from the wait is logged here and becomes Failed, which makes the callers finish the
// routine.
Poll PollCustom(CustomYieldInstruction& wait) {
  try {
    return wait.keepWaiting() ? Poll::Waiting : Poll::Done;
  } catch (...) {
    LogRoutineError(std::current_exception());
    return Poll::Failed;
  }
}

}  // namespace

std::vector<std::shared_ptr<Coroutine>>& RoutineScheduler::WaitList::Take() {
  // `waiting` receives the old batch, which the Run methods leave empty, so the two vectors trade
  // places and reuse their storage.
  batch.swap(waiting);
  return batch;
}

std::shared_ptr<Coroutine> RoutineScheduler::Start(MonoBehaviour& owner, std::shared_ptr<IEnumerator> routine) {
  auto handle = std::make_shared<Coroutine>(Coroutine::Key{}, &owner, std::move(routine));
  // Listed with the owner before the first step, so that Finish or DropAll can already find it if
  // that step stops the routine or tears the owner down.
  owner.routines_.push_back(handle);
  Advance(handle);
  return handle->finished_ ? nullptr : handle;
}

void RoutineScheduler::Stop(Coroutine& routine) { Finish(routine); }

// Runs steps until the routine ends or has to wait. It loops because a custom wait that is already
// over leads straight to the next step.
void RoutineScheduler::Advance(const std::shared_ptr<Coroutine>& handle) {
  Coroutine& r = *handle;
  for (;;) {
    if (r.finished_) return;
    bool more = false;
    YieldValue value;
    // While this is set, Finish and Drop leave routine_ alone, since destroying an iterator inside
    // its own MoveNext would pull the frame from under running code.
    r.stepping_ = true;
    try {
      more = r.routine_->MoveNext();
      if (more) value = r.routine_->Current();
    } catch (...) {
      LogRoutineError(std::current_exception());
      more = false;
    }
    r.stepping_ = false;
    if (r.finished_) {  // stopped from inside its own step
      // Makes up for the release that Finish or Drop held back during the step.
      r.routine_.reset();
      return;
    }
    if (!more) return Finish(r);
    // A custom wait is asked at once; when it is already over the routine goes on in this call.
    if (value && value->kind() == YieldInstruction::Kind::Custom) {
      auto custom = std::static_pointer_cast<CustomYieldInstruction>(value);
      const Poll poll = PollCustom(*custom);
      if (poll == Poll::Failed) return Finish(r);
      if (poll == Poll::Done) continue;
      r.custom_ = std::move(custom);
    }
    return Schedule(handle, value);
  }
}

void RoutineScheduler::Schedule(const std::shared_ptr<Coroutine>& handle, const YieldValue& value) {
  Coroutine& r = *handle;
  const FrameTime& clock = FrameTime::Current();
  // Ready compares this with the current frame: a wait begun in frame 7 can end in frame 8 at the
  // earliest.
  r.wait_frame_ = clock.CurrentFrame();
  r.resume_time_ = 0.0;
  // A null value counts as a wait for the next frame.
  switch (value ? value->kind() : YieldInstruction::Kind::NextFrame) {
    case YieldInstruction::Kind::Seconds:
      // Game time plus the delay: 0.5 seconds yielded at time 2.0 gives 2.5, and the first frame
      // at or after that resumes the routine.
      r.resume_time_ = Time::timeAsDouble() + static_cast<const WaitForSeconds&>(*value).seconds();
      break;
    case YieldInstruction::Kind::EndOfFrame:
      end_of_frame_.waiting.push_back(handle);
      return;
    case YieldInstruction::Kind::FixedUpdate:
      fixed_.waiting.push_back(handle);
      return;
    case YieldInstruction::Kind::Routine: {
      auto& target = static_cast<Coroutine&>(*value);
      // A finished target has already released its waiters, and a routine waiting for itself would
      // never be woken, so neither may be queued there.
      if (!target.finished_ && &target != &r) {
        target.waiters_.push_back(handle);
        return;
      }
      break;  // already over (or itself): the next frame
    }
    case YieldInstruction::Kind::NextFrame:
    case YieldInstruction::Kind::Custom:
      break;
  }
  frame_.waiting.push_back(handle);
}

bool RoutineScheduler::Ready(Coroutine& r) {
  const FrameTime& clock = FrameTime::Current();
  if (r.wait_frame_ >= clock.CurrentFrame()) return false;  // a wait lasts at least until the next frame
  if (r.custom_) {
    const Poll poll = PollCustom(*r.custom_);
    if (poll == Poll::Waiting) return false;
    r.custom_.reset();
    // Returning true after a failure takes the handle off the frame list; the Advance that follows
    // sees finished_ and does nothing.
    if (poll == Poll::Failed) Finish(r);
    return true;
  }
  // Waits without a delay left resume_time_ at 0.0, so the frame check above is what holds them
  // back.
  return r.resume_time_ <= clock.time;
}

void RoutineScheduler::RunFrame() {
  auto& batch = frame_.Take();
  for (auto& handle : batch) {
    if (handle->finished_) continue;
    if (Ready(*handle)) {
      Advance(handle);
    } else {
      frame_.waiting.push_back(std::move(handle));
    }
  }
  batch.clear();
}

void RoutineScheduler::RunAll(WaitList& list) {
  auto& batch = list.Take();
  // No Ready check here: reaching the moment is the whole condition. Advance itself skips routines
  // stopped while they were queued.
  for (auto& handle : batch) Advance(handle);
  batch.clear();
}

void RoutineScheduler::RunFixedStep() { RunAll(fixed_); }
void RoutineScheduler::RunEndOfFrame() { RunAll(end_of_frame_); }

void RoutineScheduler::Finish(Coroutine& r) {
  if (r.finished_) return;
  // Set before anything else, so a nested Finish on the same routine returns at once.
  r.finished_ = true;
  r.custom_.reset();
  if (!r.stepping_) r.routine_.reset();
  // The owner's list may hold the last reference: keep the routine alive until its waiters have gone on.
  std::shared_ptr<Coroutine> keep;
  if (MonoBehaviour* owner = std::exchange(r.owner_, nullptr)) {
    auto& owned = owner->routines_;
    const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& h) { return h.get() == &r; });
    if (it != owned.end()) {
      keep = std::move(*it);
      owned.erase(it);
    }
  }
  // Moved to a local list first, because advancing a waiter runs routine code that may reach this
  // routine again.
  auto waiters = std::move(r.waiters_);
  r.waiters_.clear();
  for (const auto& waiter : waiters) Advance(waiter);
}

// Ends a routine without advancing its waiters. It leaves the owner's list alone, so DropAll can
// walk the handles.
void RoutineScheduler::Drop(Coroutine& r) {
  r.finished_ = true;
  r.owner_ = nullptr;
  r.custom_.reset();
  r.waiters_.clear();
  if (!r.stepping_) r.routine_.reset();
}

void RoutineScheduler::DropAll(MonoBehaviour& owner) {
  // The owner's list is emptied before the iterators are released, so destructors of routine
  // locals find none of these routines on it.
  auto owned = std::move(owner.routines_);
  owner.routines_.clear();
  for (const auto& handle : owned) Drop(*handle);
}

// Owners keep their handles in routines_, now marked finished; a later Finish on them returns at
// once.
void RoutineScheduler::Clear() {
  for (WaitList* list : {&frame_, &fixed_, &end_of_frame_}) {
    for (auto* handles : {&list->waiting, &list->batch}) {
      for (const auto& handle : *handles) Drop(*handle);
      handles->clear();
    }
  }
}

}  // namespace detail
}  // namespace scenix
