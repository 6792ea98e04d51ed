// Per-item costs that must not grow with the number of items: each case runs at N and at 10N items and
// prints the cost per item at both and their ratio (goal: within 1.2x, a constant cost per item).
//  - destroying N root objects queued in one frame, and N children of one parent;
//  - unloading a scene of N objects, and tearing down the engine with N live objects (quitting);
//  - creating N rigid bodies, each with a box collider, in 2D and in 3D (N = 5,000 here), and destroying
//    N 3D ones in one frame;
//  - a frame of N units walking with MoveRoot (the cost of ten frames, per unit and frame).
// Each figure is the best of five runs: on a shared machine the others' load only ever adds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/move_root.h"
#include "physics/collider.h"
#include "physics/physics_service.h"
#include "physics/collider_2d.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/scene_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using ObjectList = std::vector<std::shared_ptr<scenix::GameObject>>;

constexpr int kItems = 10000;
constexpr int kBodies = 5000;
constexpr double kGoal = 1.2;
constexpr int kWalkFrames = 10;

// A case prepares its items outside the timing, then `timed` runs once.
struct Case {
  const char* name;
  int items;
  std::function<std::function<void()>(int)> prepare;
  int rounds = 1;  // times the timed part goes over each item
};

std::shared_ptr<scenix::ManualClock> frameClock;

void Frame() {
  frameClock->Advance(1.0 / 60.0);
  scenix::Engine::Get().Step();
}

double NanosecondsPerItem(const Case& c, int count) {
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    frameClock = scenix::Engine::ResetForTests();
    std::function<void()> timed = c.prepare(count);
    auto start = Clock::now();
    timed();
    runs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / (count * c.rounds));
  }
  scenix::Engine::ResetForTests();
  return *std::min_element(runs.begin(), runs.end());
}

ObjectList Roots(int count) {
  ObjectList objects;
  objects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) objects.push_back(scenix::GameObject::Create("item"));
  return objects;
}

// After a frame: every object queued for destruction, then the frame that destroys them.
std::function<void()> DestroyInOneFrame(ObjectList objects) {
  Frame();
  return [objects = std::move(objects)] {
    for (const auto& o : objects) scenix::Object::Destroy(o);
    Frame();
  };
}

std::function<void()> DestroyRoots(int count) { return DestroyInOneFrame(Roots(count)); }

std::function<void()> DestroyChildren(int count) {
  auto parent = scenix::GameObject::Create("parent");
  ObjectList children = Roots(count);
  for (const auto& child : children) child->transform().SetParent(&parent->transform(), false);
  return DestroyInOneFrame(std::move(children));
}

std::function<void()> UnloadScene(int count) {
  auto big = scenix::SceneManager::CreateScene("Big");
  scenix::SceneManager::SetActiveScene(big);
  Roots(count);
  auto next = scenix::SceneManager::CreateScene("Next");
  scenix::SceneManager::SetActiveScene(next);
  return [big] { scenix::SceneManager::UnloadScene(big); };
}

std::function<void()> Quit(int count) {
  Roots(count);
  Frame();
  return [] { scenix::Engine::ResetForTests(); };
}

// Bodies on a grid, apart, each with a box collider.
template <class Collider, class Body>
ObjectList PlaceBodies(int count) {
  ObjectList bodies;
  for (int i = 0; i < count; ++i) {
    auto body = scenix::GameObject::Create("body");
    body->transform().set_position({static_cast<float>(i % 100) * 2.0f, static_cast<float>(i / 100) * 2.0f, 0.0f});
    body->AddComponent<Collider>();
    body->AddComponent<Body>();
    bodies.push_back(body);
  }
  return bodies;
}

// The bodies, then the step that puts them into the world.
template <class Collider, class Body>
std::function<void()> CreateBodies(int count) {
  auto service = std::make_shared<scenix::PhysicsService>();
  return [service, count] {
    PlaceBodies<Collider, Body>(count);
    service->Step();
  };
}

// Bodies in the world, then every one destroyed in one frame.
std::function<void()> DestroyBodies(int count) {
  auto service = std::make_shared<scenix::PhysicsService>();
  ObjectList bodies = PlaceBodies<scenix::BoxCollider, scenix::Rigidbody>(count);
  service->Step();
  auto destroy = DestroyInOneFrame(std::move(bodies));
  return [service, destroy] { destroy(); };
}

std::function<void()> WalkFrame(int count) {
  for (int i = 0; i < count; ++i) {
    auto unit = scenix::GameObject::Create("unit");
    unit->transform().set_position({static_cast<float>(i % 300), 0.0f, static_cast<float>(i / 300)});
    unit->AddComponent<GF::MoveRoot>()->SetAndMoveTo({150.0f, 0.0f, 1.0e6f}, 1.0f, nullptr);
  }
  Frame();
  Frame();
  return [] {
    for (int frame = 0; frame < kWalkFrames; ++frame) Frame();
  };
}

}  // namespace

// An argument runs only the cases whose name contains it.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  scenix::Log::SetConsoleOutput(false);
  const std::vector<Case> cases = {
      {"destroy roots in a frame", kItems, DestroyRoots},
      {"destroy children of one parent", kItems, DestroyChildren},
      {"unload a scene", kItems, UnloadScene},
      {"quit with live objects", kItems, Quit},
      {"create 2D rigid bodies", kBodies, CreateBodies<scenix::BoxCollider2D, scenix::Rigidbody2D>},
      {"create 3D rigid bodies", kBodies, CreateBodies<scenix::BoxCollider, scenix::Rigidbody>},
      {"destroy 3D rigid bodies", kBodies, DestroyBodies},
      {"walking MoveRoot frame", kItems, WalkFrame, kWalkFrames},
  };
  std::printf("%-32s %10s %12s %10s %12s %8s\n", "case", "N", "ns/item", "10N", "ns/item", "ratio");
  for (const Case& c : cases) {
    if (std::string(c.name).find(only) == std::string::npos) continue;
    double small = NanosecondsPerItem(c, c.items), large = NanosecondsPerItem(c, c.items * 10);
    double ratio = large / small;
    std::printf("%-32s %10d %12.1f %10d %12.1f %8.2f  (goal <= %.1f: %s)\n", c.name, c.items, small, c.items * 10,
                large, ratio, kGoal, ratio <= kGoal ? "met" : "MISSED");
    std::fflush(stdout);
  }
  return 0;
}
