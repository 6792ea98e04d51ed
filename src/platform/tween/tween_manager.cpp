/*
 * Advances tweens from a frame service and lets callers end them by target or all together. Add
 * registers the service when none is alive and puts the tween in the live list, or in a side list
 * while Step is walking the live one. Step then drops ended tweens and appends the side list,
 * which keeps the order of creation.
 */
#include "tween/tween_manager.h"

#include <algorithm>
#include <vector>

#include "scenix/engine.h"
#include "scenix/frame_phases.h"
#include "scenix/time.h"

namespace tween {
namespace {

struct Slots {
  std::vector<std::shared_ptr<Tween>> live;
  std::vector<std::shared_ptr<Tween>> added;  // made while the list runs
  bool running = false;
  // Expires when the engine drops the service (an engine reset clears every frame hook).
  std::weak_ptr<int> service;
};

Slots& TweenSlots() {
  static Slots slots;
  return slots;
}

void Step() {
  scenix::PhaseScope phase(scenix::phase::kTweens);
  Slots& slots = TweenSlots();
  slots.running = true;
  const float scaled = scenix::Time::deltaTime();
  const float unscaled = scenix::Time::unscaledDeltaTime();
  for (size_t i = 0; i < slots.live.size(); ++i) {
    // The copied pointer keeps the tween alive through its own callbacks.
    auto tween = slots.live[i];
    tween->Advance(scaled, unscaled);
  }
  slots.running = false;
  std::erase_if(slots.live, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
  // A tween made and killed within the same run is left out here.
  for (auto& tween : slots.added)
    if (tween->IsActive()) slots.live.push_back(std::move(tween));
  slots.added.clear();
}

void EnsureService() {
  Slots& slots = TweenSlots();
  // Expired both before the first tween and after the engine has dropped its hooks; either way the
  // lists start empty.
  if (!slots.service.expired()) return;
  // Tweens of a previous engine run went with it.
  slots.live.clear();
  slots.added.clear();
  auto alive = std::make_shared<int>(0);
  slots.service = alive;
  scenix::Engine::Get().AddFrameService([alive] { Step(); });
}

template <class Each>
void ForEachLive(Each each) {
  Slots& slots = TweenSlots();
  // Copies: a kill callback may make or kill tweens.
  auto all = slots.live;
  all.insert(all.end(), slots.added.begin(), slots.added.end());
  // Tested at each tween's turn, because the callback of an earlier one may have ended it; such a
  // tween is not counted by the callers.
  for (auto& tween : all)
    if (tween->IsActive()) each(*tween);
}

}  // namespace

std::shared_ptr<Tween> TweenManager::Add(std::shared_ptr<Tween> tween) {
  EnsureService();
  Slots& slots = TweenSlots();
  (slots.running ? slots.added : slots.live).push_back(tween);
  return tween;
}

int TweenManager::ActiveCount() {
  int count = 0;
  // With the service gone, the lists may still hold tweens of the previous engine run, which
  // nothing advances, so the answer is 0.
  if (!TweenSlots().service.expired()) ForEachLive([&](Tween&) { ++count; });
  return count;
}

int TweenManager::Kill(const void* target, bool complete) {
  int count = 0;
  ForEachLive([&](Tween& tween) {
    if (!tween.Targets(target)) return;
    tween.Kill(complete);
    ++count;
  });
  return count;
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  ForEachLive([&](Tween& tween) {
    tween.Kill(complete);
    ++count;
  });
  return count;
}

}  // namespace tween
