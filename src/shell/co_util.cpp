/*
 * Runs each enumerator inside a wrapper routine on one persistent manager object. StartCoroutine
 * files a CoWarp record in CoMap under the engine's handle; stopping, suspending and resuming
 * change flags in that record, which SafeCoroutine reads whenever it is resumed. A stop therefore
 * takes effect at the wrapper's next step, not at once.
 */
#include "shell/co_util.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "scenix/application.h"
#include "scenix/frame_phases.h"
#include "scenix/log.h"
#include "scenix/object.h"

namespace GF {
namespace {

constexpr size_t kWarnRoutineCount = 200;

scenix::Routine DelayRoutine(float delay, std::function<void()> action) {
  co_yield scenix::Wait::Seconds(delay);
  // Opened after the wait, so the phase covers the action and not the delay.
  scenix::PhaseScope phase(scenix::phase::kDelayedCall);
  action();
}

}  // namespace

bool CoWarp::IsFinished() const {
  if (isFinished) return true;
  auto owner = Owner.lock();
  return !owner || owner->IsDestroyed();
}

void CoUtil::CheckObj() {
  if (scenix::IsAlive(coObject) && scenix::IsAlive(instance)) return;
  // Routines of an earlier manager died with its object.
  CoMap.clear();
  coObject = scenix::GameObject::Create("CoUtil");
  scenix::Object::DontDestroyOnLoad(coObject);
  instance = coObject->AddComponent<CoUtil>();
}

CoroutineHandle CoUtil::StartCoroutine(std::shared_ptr<scenix::IEnumerator> i,
                                       std::shared_ptr<scenix::Object> owner, std::function<void()> errCb) {
  CheckObj();
  if (CoMap.size() > kWarnRoutineCount) scenix::Log::Error("Too Many Coroutine!");
  auto record = std::make_shared<CoWarp>();
  record->It = std::move(i);
  // A missing or dead owner is replaced by the manager's object; otherwise the routine would end
  // at its first check.
  record->Owner = scenix::IsAlive(owner) ? owner : std::shared_ptr<scenix::Object>(coObject);
  record->ErrorCb = std::move(errCb);
  CoroutineHandle handle = instance->scenix::MonoBehaviour::StartCoroutine(
      std::make_shared<scenix::Routine>(SafeCoroutine(record)));
  record->Co = handle;
  // The handle is empty when the routine ended in its first step, which runs inside the call
  // above; nothing is recorded then.
  if (handle) CoMap[handle] = record;
  return handle;
}

scenix::Routine CoUtil::SafeCoroutine(std::shared_ptr<CoWarp> cp) {
  while (true) {
    if (!cp->IsFinished() && cp->isRunning()) {
      // Only an IYieldObject is polled here; other waits are left to the engine through the
      // co_yield below. While the object is not done, or the routine is suspended, the same
      // Current is yielded again without MoveNext.
      auto* wait = dynamic_cast<IYieldObject*>(cp->It->Current().get());
      if (!wait || wait->IsDone()) {
        if (!cp->It->MoveNext()) cp->isFinished = true;
      }
    }
    if (cp->IsFinished()) {
      cp->isFinished = true;
      if (cp->Co) {
        // Co is the map key, so the erase must come before the reset.
        CoMap.erase(cp->Co);
        cp->Co.reset();
      }
      co_return;
    }
    co_yield cp->It->Current();
  }
}

CoWarp* CoUtil::Find(const CoroutineHandle& handle) {
  if (!handle) return nullptr;
  auto it = CoMap.find(handle);
  return it == CoMap.end() ? nullptr : it->second.get();
}

void CoUtil::StopCoroutine(const CoroutineHandle& handle) {
  if (CoWarp* record = Find(handle)) {
    // Set before the erase, which may drop the map's last hold on the record; a live wrapper has
    // its own reference and sees the flag when resumed.
    record->isFinished = true;
    CoMap.erase(handle);
  }
}

void CoUtil::StopAllCoroutines() {
  for (auto& [handle, record] : CoMap) record->isFinished = true;
  CoMap.clear();
}

void CoUtil::SuspendCoroutine(const CoroutineHandle& handle) {
  if (CoWarp* record = Find(handle)) record->isRunning(false);
}

void CoUtil::ResumeCoroutine(const CoroutineHandle& handle) {
  if (CoWarp* record = Find(handle)) record->isRunning(true);
}

bool CoUtil::HasCoroutine(const CoroutineHandle& handle) { return Find(handle) != nullptr; }

void CoUtil::DelayCall(float delay, std::function<void()> action) {
  // A NaN delay never comes due: its record would stay in CoMap for good.
  if (!std::isfinite(delay)) throw std::invalid_argument("DelayCall: the delay must be a finite number of seconds");
  StartCoroutine(std::make_shared<scenix::Routine>(DelayRoutine(delay, std::move(action))));
}

void CoUtil::Update() {
  if (scenix::Application::isEditor()) coCount = static_cast<int>(CoMap.size());
}

}  // namespace GF
