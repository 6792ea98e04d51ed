// MonoBehaviour: the lifecycle state machine and the routines it owns.
#include "scenix/component.h"

#include <algorithm>

#include "scenix/behaviour_list.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/hook_call.h"
#include "scenix/log.h"
#include "scenix/routine_scheduler.h"

namespace scenix {

using detail::CallHook;
using detail::ListKind;

MonoBehaviour::~MonoBehaviour() {
  // A torn-down behaviour is in no list and owns no routine; this covers one that never was torn down.
  if (!routines_.empty()) detail::RoutineScheduler::DropAll(*this);
  for (int kind = 0; kind < detail::kListCount; ++kind) {
    if (list_slots_[kind] >= 0) Engine::Get().list(static_cast<ListKind>(kind)).Set(*this, false);
  }
}

// Works out afresh whether the behaviour is live and calls a hook only when that differs from
// live_, so it can be called after any state change. live_ is stored before the hook runs, so a
// nested Sync from inside the hook compares with the new state.
void MonoBehaviour::Sync() {
  const bool live = awoken_ && !tearingDown() && enabled() && attached() && gameObject().activeInHierarchy();
  if (live != live_) {
    live_ = live;
    if (live) {
      CallHook(*this, &MonoBehaviour::OnEnable, "OnEnable");
    } else {
      CallHook(*this, &MonoBehaviour::OnDisable, "OnDisable");
    }
  }
  // Runs after the hook and reads live_ again, so a hook that disables its own behaviour leaves
  // the lists matching the final state.
  RefreshLists();
}

// A live behaviour waits in the Start list until started_ is set; only then can it enter the
// per-frame lists, each of which also needs its hook bit.
void MonoBehaviour::RefreshLists() {
  Engine& engine = Engine::Get();
  const bool running = live_ && started_;
  engine.list(ListKind::Start).Set(*this, live_ && !started_);
  engine.list(ListKind::FixedUpdate).Set(*this, running && (hooks_ & detail::kFixedUpdateHook));
  engine.list(ListKind::Update).Set(*this, running && (hooks_ & detail::kUpdateHook));
  engine.list(ListKind::LateUpdate).Set(*this, running && (hooks_ & detail::kLateUpdateHook));
  engine.list(ListKind::OnGUI).Set(*this, running && (hooks_ & detail::kOnGUIHook));
}

void MonoBehaviour::RunStart() {
  // Set before the hook, so that disabling and enabling the behaviour inside Start does not queue
  // it for Start again.
  started_ = true;
  RefreshLists();
  CallHook(*this, &MonoBehaviour::Start, "Start");
}

void MonoBehaviour::HandleActivated() {
  if (!awoken_) {
    // Set before the hook, so a nested activation from inside Awake does not call Awake twice.
    awoken_ = true;
    CallHook(*this, &MonoBehaviour::Awake, "Awake");
  }
  Sync();
}

void MonoBehaviour::HandleDeactivated() {
  // Sync comes first, so OnDisable runs while the routines are still owned.
  Sync();
  StopAllCoroutines();
}

void MonoBehaviour::HandleEnabledChanged() { Sync(); }

void MonoBehaviour::HandleDestroying(bool runHooks) {
  if (runHooks) {
    Sync();
    StopAllCoroutines();
  } else {
    // Clearing live_ by hand skips Sync, and with it OnDisable.
    live_ = false;
    RefreshLists();
    detail::RoutineScheduler::DropAll(*this);
  }
}

void MonoBehaviour::HandleDestroyed(bool runHooks) {
  // A behaviour that never awoke gets no OnDestroy.
  if (runHooks && awoken_) CallHook(*this, &MonoBehaviour::OnDestroy, "OnDestroy");
}

std::shared_ptr<Coroutine> MonoBehaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
  if (!routine) {
    Log::Error("StartCoroutine: the routine is null");
    return nullptr;
  }
  if (IsDestroyed() || tearingDown() || !attached() || !gameObject().activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object \"{0}\" is inactive or destroyed", name());
    return nullptr;
  }
  return Engine::Get().routines().Start(*this, std::move(routine));
}

std::shared_ptr<Coroutine> MonoBehaviour::StartCoroutine(Routine routine) {
  return StartCoroutine(std::make_shared<Routine>(std::move(routine)));
}

void MonoBehaviour::StopCoroutine(const std::shared_ptr<Coroutine>& routine) {
  if (!routine || routine->IsDone()) return;
  // A routine that this behaviour does not own is ignored.
  if (std::find(routines_.begin(), routines_.end(), routine) == routines_.end()) return;
  Engine::Get().routines().Stop(*routine);
}

void MonoBehaviour::StopAllCoroutines() {
  if (routines_.empty()) return;
  // The list is moved out first, so changes to routines_ during the loop cannot invalidate the
  // iteration.
  auto owned = std::move(routines_);
  routines_.clear();
  for (const auto& routine : owned) Engine::Get().routines().Stop(*routine);
}

}  // namespace scenix
