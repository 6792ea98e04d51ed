#pragma once
// Callbacks other layers register at fixed points of the frame (engine-internal; see Engine::AddFrameHook).
// Within a stage they run by ascending order, then by registration. Adding or removing during a run is
// safe: an added hook first runs at the next run of its stage, a removed one does not run again.

#include <array>
#include <functional>
#include <vector>

namespace scenix {

enum class FrameStage {
  PhysicsStep,  // after each physics step's FixedUpdate and routines (trigger contacts)
  Input,        // input sampling, before the start step
  Services,     // after Update and the per-frame routines (tweens, web requests, scene loads)
  Render,       // after the overlay draw step: the drawer turns this frame into pixels
};

namespace detail {

class FrameHooks {
 public:
  int Add(FrameStage stage, std::function<void()> hook, int order);
  void Remove(int id);
  void Run(FrameStage stage);
  void Clear();

 private:
  struct Entry {
    int id;
    int order;
    std::function<void()> hook;
    bool removed = false;  // kept until the stage has finished running
  };
  struct Stage {
    std::vector<Entry> entries;
    std::vector<Entry> added;  // registered while the stage runs
    bool running = false;
    bool holes = false;
  };

  static void Insert(std::vector<Entry>& entries, Entry entry);
  static void Settle(Stage& stage);

  std::array<Stage, 4> stages_;
  int next_id_ = 1;
};

}  // namespace detail
}  // namespace scenix
