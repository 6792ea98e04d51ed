#pragma once
// Resumable routines: the enumerator interface they are driven through, the values a step yields to say what
// it waits for, and the handle of a running routine.
//
// What a yielded value means:
//   null                      the next frame (after the updates of that frame)
//   WaitForSeconds(s)         s seconds of game time (scaled), checked once per frame after the updates
//   WaitForEndOfFrame         the end of the current frame
//   WaitForFixedUpdate        the next physics step
//   Coroutine (a handle)      the end of that routine
//   CustomYieldInstruction    keepWaiting() is asked at once and then once per frame until it answers false
//   any other YieldInstruction  the next frame (the host's own wait objects are judged by their owner)

#include <functional>
#include <memory>
#include <vector>

namespace scenix {

class MonoBehaviour;
namespace detail {
class RoutineScheduler;
}

class YieldInstruction {
 public:
  enum class Kind { NextFrame, Seconds, EndOfFrame, FixedUpdate, Routine, Custom };

  virtual ~YieldInstruction() = default;
  Kind kind() const { return kind_; }

 protected:
  YieldInstruction() = default;

 private:
  friend class WaitForSeconds;
  friend class WaitForEndOfFrame;
  friend class WaitForFixedUpdate;
  friend class Coroutine;
  friend class CustomYieldInstruction;
  explicit YieldInstruction(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::NextFrame;
};

using YieldValue = std::shared_ptr<YieldInstruction>;

class WaitForSeconds final : public YieldInstruction {
 public:
  explicit WaitForSeconds(float seconds) : YieldInstruction(Kind::Seconds), seconds_(seconds) {}
  float seconds() const { return seconds_; }

 private:
  float seconds_;
};

class WaitForEndOfFrame final : public YieldInstruction {
 public:
  WaitForEndOfFrame() : YieldInstruction(Kind::EndOfFrame) {}
};

class WaitForFixedUpdate final : public YieldInstruction {
 public:
  WaitForFixedUpdate() : YieldInstruction(Kind::FixedUpdate) {}
};

class CustomYieldInstruction : public YieldInstruction {
 public:
  CustomYieldInstruction() : YieldInstruction(Kind::Custom) {}
  virtual bool keepWaiting() = 0;
};

// Waits until the predicate holds (WaitUntil) or while it holds (WaitWhile).
class WaitUntil final : public CustomYieldInstruction {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() override { return !predicate_(); }

 private:
  std::function<bool()> predicate_;
};

class WaitWhile final : public CustomYieldInstruction {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() override { return predicate_(); }

 private:
  std::function<bool()> predicate_;
};

// Waits for real (unscaled) seconds counted from its creation.
class WaitForSecondsRealtime final : public CustomYieldInstruction {
 public:
  explicit WaitForSecondsRealtime(float seconds);
  bool keepWaiting() override;

 private:
  double until_;
};

// The enumerator every routine is driven through; Lua tables implement it too.
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Runs the next step; false when there is none (the routine has ended).
  virtual bool MoveNext() = 0;
  // The value the last step yielded.
  virtual YieldValue Current() = 0;
  virtual void Reset() = 0;
};

// The handle of a running routine, returned by MonoBehaviour::StartCoroutine. Yielding it waits for the end
// of that routine (its normal end, or a stop).
class Coroutine final : public YieldInstruction {
  struct Key {
    explicit Key() = default;
  };

 public:
  Coroutine(Key, MonoBehaviour* owner, std::shared_ptr<IEnumerator> routine);

  bool IsDone() const { return finished_; }

 private:
  friend class detail::RoutineScheduler;

  std::shared_ptr<IEnumerator> routine_;   // released when the routine ends
  MonoBehaviour* owner_;                   // cleared when the routine ends
  std::vector<std::shared_ptr<Coroutine>> waiters_;  // routines that yielded this handle
  std::shared_ptr<CustomYieldInstruction> custom_;
  double resume_time_ = 0.0;
  int wait_frame_ = 0;  // the frame in which (or after which) the current wait began
  bool finished_ = false;
  bool stepping_ = false;  // inside MoveNext
};

// Small factories for the common waits.
struct Wait {
  static YieldValue NextFrame() { return nullptr; }
  static std::shared_ptr<WaitForSeconds> Seconds(float seconds) { return std::make_shared<WaitForSeconds>(seconds); }
  static std::shared_ptr<WaitForSecondsRealtime> SecondsRealtime(float seconds) {
    return std::make_shared<WaitForSecondsRealtime>(seconds);
  }
  static const std::shared_ptr<WaitForEndOfFrame>& EndOfFrame();
  static const std::shared_ptr<WaitForFixedUpdate>& FixedUpdate();
  static std::shared_ptr<WaitUntil> Until(std::function<bool()> predicate) {
    return std::make_shared<WaitUntil>(std::move(predicate));
  }
  static std::shared_ptr<WaitWhile> While(std::function<bool()> predicate) {
    return std::make_shared<WaitWhile>(std::move(predicate));
  }
};

}  // namespace scenix
