#pragma once
// The player loop. One Step() is one frame, in this order:
//   1. clocks advance (real, unscaled and scaled frame time; game time)
//   2. physics steps, while the game time holds another 0.02 s: FixedUpdate of every enabled behaviour,
//      routines waiting for the physics step, then the PhysicsStep hooks (trigger contacts)
//   3. the Input hooks (input sampling)
//   4. Start of the behaviours enabled since the last start step
//   5. Update; then routines waiting for the next frame, seconds or a custom wait; then the Services hooks
//   6. LateUpdate; then OnGUI (the overlay draw step); then the Render hooks (only a drawer adds one)
//   7. routines waiting for the end of the frame
//   8. objects destroyed during the frame are torn down (OnDisable, OnDestroy); the frame count increases
// Focus, pause and quit arrive between frames. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "scenix/clock.h"
#include "scenix/frame_hooks.h"
#include "scenix/time.h"

namespace scenix {

class Object;
class MonoBehaviour;

namespace detail {
class BehaviourList;
class RoutineScheduler;
struct SceneRegistry;
enum class ListKind;
}  // namespace detail

class Engine {
 public:
  static Engine& Get();
  // Tears everything down without running hooks (scenes, objects, routines, frame hooks, preferences in
  // memory), puts the clocks back to zero and installs a fresh manual clock, which it returns.
  static std::shared_ptr<ManualClock> ResetForTests();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  void Step();
  bool InFrame() const { return stepping_; }

  // Real time goes on from where it is, now measured by this clock.
  void SetClock(std::shared_ptr<Clock> clock);
  Clock& clock() const { return *clock_; }

  // Registers a callback at a point of the frame; returns an id for RemoveFrameHook (0 for an empty hook).
  int AddFrameHook(FrameStage stage, std::function<void()> hook, int order = 0);
  int AddFrameService(std::function<void()> service, int order = 0) {
    return AddFrameHook(FrameStage::Services, std::move(service), order);
  }
  void RemoveFrameHook(int id);

  // Delivered to the enabled behaviours of active game objects.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  // Asks the run loop to stop after this frame.
  void Quit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  // OnApplicationQuit for every live behaviour that has woken, then the preferences are saved. Once only.
  void SendApplicationQuit();

  // Engine-internal.
  detail::BehaviourList& list(detail::ListKind kind) { return *lists_[static_cast<size_t>(kind)]; }
  detail::RoutineScheduler& routines() { return *routines_; }
  detail::SceneRegistry& scenes() { return *scenes_; }
  void QueueDestroy(std::shared_ptr<Object> object, double dueTime);
  // Objects torn down during a frame stay allocated until the frame ends, so that a hook that destroys
  // its own object can return safely.
  void KeepUntilFrameEnd(std::shared_ptr<Object> object);

 private:
  struct PendingDestroy {
    std::shared_ptr<Object> object;
    double due;
  };

  Engine();
  void TearDown();
  void RunStartStep();
  void RunDestroyStep();
  std::vector<std::shared_ptr<MonoBehaviour>> CollectBehaviours(bool enabledOnly) const;

  std::shared_ptr<Clock> clock_;
  std::unique_ptr<detail::SceneRegistry> scenes_;
  std::array<std::unique_ptr<detail::BehaviourList>, 5> lists_;
  std::unique_ptr<detail::RoutineScheduler> routines_;
  detail::FrameHooks hooks_;
  std::vector<PendingDestroy> pending_destroys_;
  std::vector<PendingDestroy> destroy_batch_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  bool stepping_ = false;
  bool quit_requested_ = false;
  bool quit_sent_ = false;
};

}  // namespace scenix
