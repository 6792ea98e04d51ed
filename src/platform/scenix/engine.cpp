/*
 * Drives the game frame by frame from one shared Engine. Step() reads the clock, then takes the
 * behaviour lists, the routine scheduler and the frame hooks through fixed stages, so work queued
 * in one stage is picked up by a later one. Destruction is deferred: QueueDestroy() collects
 * objects, RunDestroyStep() tears down those that are due, and the graveyard keeps torn-down ones
 * allocated until the frame closes. Focus, pause and quit messages bypass the lists and go to a
 * snapshot of behaviours gathered from the scenes.
 */
#include "scenix/engine.h"

#include "scenix/behaviour_list.h"
#include "scenix/frame_phases.h"
#include "scenix/game_object.h"
#include "scenix/hook_call.h"
#include "scenix/input_source.h"
#include "scenix/log.h"
#include "scenix/overlay.h"
#include "scenix/player_prefs.h"
#include "scenix/routine_scheduler.h"
#include "scenix/scene_data.h"
#include "scenix/screen.h"
#include "scenix/time.h"

namespace scenix {

using detail::BehaviourList;
using detail::ListKind;

namespace {

static_assert(detail::kListCount == 5, "Engine::lists_ holds one list per kind");

// The hook is a template argument, so the callable handed to the list captures nothing but the
// name that goes to CallHook with each call.
template <void (MonoBehaviour::*Hook)()>
void CallEach(BehaviourList& list, const char* name) {
  list.ForEach([name](MonoBehaviour& b) { detail::CallHook(b, Hook, name); });
}

}  // namespace

// Built on first use. Nothing the constructor runs may call Get(), since re-entering the
// initialisation of a local static is undefined.
Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

// The lists must stand in the numeric order of ListKind, because list() uses the enum value as the
// index.
Engine::Engine()
    : clock_(std::make_shared<SystemClock>()),
      scenes_(std::make_unique<detail::SceneRegistry>()),
      lists_{std::make_unique<BehaviourList>(ListKind::Start), std::make_unique<BehaviourList>(ListKind::FixedUpdate),
             std::make_unique<BehaviourList>(ListKind::Update), std::make_unique<BehaviourList>(ListKind::LateUpdate),
             std::make_unique<BehaviourList>(ListKind::OnGUI)},
      routines_(std::make_unique<detail::RoutineScheduler>()) {
  detail::FrameTime::Current().Restart(clock_->Now());
}

Engine::~Engine() { TearDown(); }

// Queued destroys are dropped here, not carried out: their references are released without a call
// to DestroyNow().
void Engine::TearDown() {
  scenes_->TearDown();
  routines_->Clear();
  for (auto& list : lists_) list->Clear();
  hooks_.Clear();
  pending_destroys_.clear();
  destroy_batch_.clear();
  graveyard_.clear();
}

// The Engine object itself stays the same, so references to it remain valid. Clearing quit_sent_
// lets a later test receive the quit message again, and the engine shares the returned clock with
// the caller, who can therefore move time.
std::shared_ptr<ManualClock> Engine::ResetForTests() {
  Engine& engine = Get();
  engine.TearDown();
  engine.scenes_->Reset();
  engine.stepping_ = false;
  engine.quit_requested_ = false;
  engine.quit_sent_ = false;
  auto clock = std::make_shared<ManualClock>();
  engine.clock_ = clock;
  detail::FrameTime::Current().Restart(clock->Now());
  PlayerPrefs::ResetForTests();
  Overlay::ResetForTests();
  Screen::ResetForTests();
  detail::ResetInput();
  return clock;
}

// A null clock is ignored and the current one stays. The new clock is installed before the rebase,
// so the reading passed on is its own.
void Engine::SetClock(std::shared_ptr<Clock> clock) {
  if (!clock) return;
  clock_ = std::move(clock);
  detail::FrameTime::Current().Rebase(clock_->Now());
}

// The frame, in order. This is the one place that defines it.
void Engine::Step() {
  if (stepping_) {
    Log::Error("Engine.Step: a frame cannot be stepped from inside a frame");
    return;
  }
  stepping_ = true;
  detail::FrameTime& time = detail::FrameTime::Current();

  // 1. Clocks.
  time.BeginFrame(clock_->Now());

  // 2. Physics steps.
  {
    PhaseScope physicsSteps(phase::kPhysicsSteps);
    // A frame may make no pass here, or several. Hooks and routines belong inside the loop because
    // they must follow each physics step, not each frame.
    while (time.BeginFixedStep()) {
      {
        PhaseScope fixed(phase::kFixedUpdate);
        CallEach<&MonoBehaviour::FixedUpdate>(list(ListKind::FixedUpdate), "FixedUpdate");
      }
      {
        PhaseScope routines(phase::kPhysicsRoutines);
        routines_->RunFixedStep();
      }
      hooks_.Run(FrameStage::PhysicsStep);
      time.EndFixedStep();
    }
  }

  // 3. Input: this frame's snapshot from the input source, then the Input hooks.
  {
    PhaseScope input(phase::kInput);
    // Sampled before the hooks, so that they already find this frame's input.
    detail::SampleInput();
    hooks_.Run(FrameStage::Input);
  }

  // 4. Start of new behaviours.
  {
    PhaseScope start(phase::kStart);
    RunStartStep();
  }

  // 5. Update, routines, services.
  {
    PhaseScope update(phase::kUpdate);
    CallEach<&MonoBehaviour::Update>(list(ListKind::Update), "Update");
  }
  {
    PhaseScope routines(phase::kRoutines);
    routines_->RunFrame();
  }
  {
    PhaseScope services(phase::kServices);
    hooks_.Run(FrameStage::Services);
  }

  // 6. LateUpdate and the overlay.
  {
    PhaseScope late(phase::kLateUpdate);
    CallEach<&MonoBehaviour::LateUpdate>(list(ListKind::LateUpdate), "LateUpdate");
  }
  {
    PhaseScope gui(phase::kOnGUI);
    CallEach<&MonoBehaviour::OnGUI>(list(ListKind::OnGUI), "OnGUI");
  }
  hooks_.Run(FrameStage::Render);

  // 7. End of the frame.
  {
    PhaseScope routines(phase::kEndOfFrameRoutines);
    routines_->RunEndOfFrame();
  }

  // 8. Deferred destruction; the frame is over.
  {
    PhaseScope destroy(phase::kDestroy);
    RunDestroyStep();
  }
  // Must follow the destroy step, which adds to the graveyard too: DestroyNow(true) parks the
  // object there while its hooks run.
  graveyard_.clear();
  time.EndFrame();
  stepping_ = false;
}

void Engine::RunStartStep() {
  list(ListKind::Start).ForEach([](MonoBehaviour& b) { b.RunStart(); });
}

// The time is read once, so the whole batch is judged against the same instant.
void Engine::RunDestroyStep() {
  if (pending_destroys_.empty()) return;
  const double now = Time::timeAsDouble();
  destroy_batch_.swap(pending_destroys_);
  // Destroy calls made by the hooks below land in pending_destroys_ and wait for the next frame.
  for (auto& pending : destroy_batch_) {
    // An object due at 2.5 goes back in the queue at time 2.4 and is torn down at 2.5, as equality
    // counts as due. One queued twice is destroyed once, because the second entry finds it already
    // destroyed.
    if (pending.due > now) {
      pending_destroys_.push_back(std::move(pending));
    } else if (!pending.object->IsDestroyed()) {
      pending.object->DestroyNow(true);
    }
  }
  destroy_batch_.clear();
}

// With a due time that has already come, the object goes at the next destroy step, which is still
// in this frame if that step has not begun.
void Engine::QueueDestroy(std::shared_ptr<Object> object, double dueTime) {
  pending_destroys_.push_back({std::move(object), dueTime});
}

void Engine::KeepUntilFrameEnd(std::shared_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook, int order) {
  return hooks_.Add(stage, std::move(hook), order);
}

// Passing the 0 that an empty hook got is harmless, since real ids start at 1.
void Engine::RemoveFrameHook(int id) { hooks_.Remove(id); }

// Returns owning pointers, so the caller's hooks may rearrange or destroy objects without
// disturbing the loop over the result. Behaviours that have not woken are left out in both modes.
std::vector<std::shared_ptr<MonoBehaviour>> Engine::CollectBehaviours(bool enabledOnly) const {
  std::vector<std::shared_ptr<MonoBehaviour>> found;
  SceneManager::VisitGameObjects(
      [&](GameObject& go) {
        for (const auto& component : go.components()) {
          auto behaviour = std::dynamic_pointer_cast<MonoBehaviour>(component);
          if (!behaviour || behaviour->IsDestroyed() || !behaviour->awoken_) continue;
          if (enabledOnly && !behaviour->live_) continue;
          found.push_back(std::move(behaviour));
        }
        return true;
      },
      !enabledOnly);
  return found;
}

void Engine::SendApplicationFocus(bool hasFocus) {
  for (const auto& b : CollectBehaviours(true)) {
    // Checked again because an earlier hook in this loop may have disabled the behaviour since the
    // snapshot.
    if (b->live_) detail::CallHook(*b, &MonoBehaviour::OnApplicationFocus, "OnApplicationFocus", hasFocus);
  }
}

void Engine::SendApplicationPause(bool paused) {
  for (const auto& b : CollectBehaviours(true)) {
    if (b->live_) detail::CallHook(*b, &MonoBehaviour::OnApplicationPause, "OnApplicationPause", paused);
  }
}

void Engine::SendApplicationQuit() {
  if (quit_sent_) return;
  // Set before the hooks run, so a hook that asks for the quit message again returns at once.
  quit_sent_ = true;
  for (const auto& b : CollectBehaviours(false)) {
    if (!b->IsDestroyed()) detail::CallHook(*b, &MonoBehaviour::OnApplicationQuit, "OnApplicationQuit");
  }
  // Saved after the hooks, so preferences they write are included.
  PlayerPrefs::Save();
}

}  // namespace scenix
