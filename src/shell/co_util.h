#pragma once
// The program-wide manager of resumable routines started for the scripts: each routine runs under
// an owner whose destruction ends it, and can be tested, suspended, resumed and stopped by handle.

#include <functional>
#include <memory>
#include <unordered_map>

#include "scenix/component.h"
#include "scenix/coroutine.h"
#include "scenix/game_object.h"

namespace GF {

// A custom wait: the routine that yields it is not advanced until IsDone() answers true.
class IYieldObject : public scenix::YieldInstruction {
 public:
  virtual bool IsDone() = 0;
};

using CoroutineHandle = std::shared_ptr<scenix::Coroutine>;

// The record of one routine.
struct CoWarp {
  std::shared_ptr<scenix::IEnumerator> It;
  std::weak_ptr<scenix::Object> Owner;
  std::function<void()> ErrorCb;  // kept with the record; no step calls it
  CoroutineHandle Co;
  bool isFinished = false;
  bool mIsRunning = true;

  bool IsFinished() const;
  bool isRunning() const { return mIsRunning; }
  void isRunning(bool running) { mIsRunning = running; }
};

class CoUtil : public scenix::MonoBehaviour {
 public:
  static inline std::shared_ptr<CoUtil> instance;
  static inline std::shared_ptr<scenix::GameObject> coObject;
  static inline std::unordered_map<CoroutineHandle, std::shared_ptr<CoWarp>> CoMap;

  // Live routines, refreshed once per frame in the editor only.
  int coCount = 0;

  static CoroutineHandle StartCoroutine(std::shared_ptr<scenix::IEnumerator> i,
                                        std::shared_ptr<scenix::Object> owner = nullptr,
                                        std::function<void()> errCb = nullptr);
  static void StopCoroutine(const CoroutineHandle& handle);
  static void StopAllCoroutines();
  static void SuspendCoroutine(const CoroutineHandle& handle);
  static void ResumeCoroutine(const CoroutineHandle& handle);
  static bool HasCoroutine(const CoroutineHandle& handle);
  static void DelayCall(float delay, std::function<void()> action);

  static void CheckObj();
  static scenix::Routine SafeCoroutine(std::shared_ptr<CoWarp> cp);

  void Update() override;

 private:
  static CoWarp* Find(const CoroutineHandle& handle);
};

}  // namespace GF
