// One physics step of 1,000 moving units, each a trigger sphere on a kinematic rigid body with a
// listener, through the physics service (push the moved transforms, step, pull, trigger pairs and their
// messages) against the same scene in Bullet alone (set the moved objects' poses, step, collect the
// touching trigger pairs and diff them against the last step's). Moving the units happens outside the
// timed part in both.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "common/ratio_reporter.h"
#include "physics/collider.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"

namespace {

constexpr int kUnits = 1000;
constexpr float kField = 60.0f;  // units wander in a square of this side, wrapping at its edges
// Seconds per step, for the herd's movement and for Bullet; the service's Step() is called without
// a length.
constexpr float kStep = 0.02f;

// Positions and velocities of the units, the same for both scenes.
struct Herd {
  std::vector<scenix::Vector3> positions;
  std::vector<scenix::Vector3> velocities;

  Herd() {
    // The fixed seed gives every Herd the same start and, since Move uses no further random
    // numbers, the same path. Changing the order of the draws below changes the scene for both
    // benchmarks.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0.0f, kField);
    std::uniform_real_distribution<float> speed(-3.0f, 3.0f);
    for (int i = 0; i < kUnits; ++i) {
      positions.push_back({place(random), 0.0f, place(random)});
      velocities.push_back({speed(random), 0.0f, speed(random)});
    }
  }

  void Move() {
    for (int i = 0; i < kUnits; ++i) {
      scenix::Vector3& p = positions[static_cast<size_t>(i)];
      // A unit covers at most 3 * 0.02 = 0.06 per axis in a step, far less than the field, so a
      // single wrap is enough: x = 59.98 at speed 3 becomes 60.04 and then 0.04.
      p = p + velocities[static_cast<size_t>(i)] * kStep;
      p.x = p.x < 0.0f ? p.x + kField : p.x >= kField ? p.x - kField : p.x;
      p.z = p.z < 0.0f ? p.z + kField : p.z >= kField ? p.z - kField : p.z;
    }
  }
};

// Sits on every unit, so a touching pair is reported to two listeners; ServiceStep halves the sum
// for that reason.
class Counter final : public scenix::MonoBehaviour {
 public:
  void OnTriggerEnter(scenix::Collider&) override { ++enters; }
  void OnTriggerExit(scenix::Collider&) override { ++exits; }
  long enters = 0;
  long exits = 0;
};

void ServiceStep(benchmark::State& state) {
  scenix::Engine::ResetForTests();
  auto service = std::make_unique<scenix::PhysicsService>();
  Herd herd;
  std::vector<std::shared_ptr<scenix::GameObject>> units;
  std::vector<std::shared_ptr<Counter>> counters;
  for (int i = 0; i < kUnits; ++i) {
    auto unit = scenix::GameObject::Create("unit");
    unit->transform().set_position(herd.positions[static_cast<size_t>(i)]);
    auto sphere = unit->AddComponent<scenix::SphereCollider>();
    sphere->isTrigger = true;
    unit->AddComponent<scenix::Rigidbody>()->isKinematic = true;
    counters.push_back(unit->AddComponent<Counter>());
    units.push_back(std::move(unit));
  }
  // An untimed first step takes in the 1,000 new bodies, so that the loop measures only steps of
  // an existing scene. The counters are not cleared after it.
  service->Step();
  for (auto _ : state) {
    state.PauseTiming();
    herd.Move();
    for (int i = 0; i < kUnits; ++i) units[static_cast<size_t>(i)]->transform().set_position(herd.positions[static_cast<size_t>(i)]);
    state.ResumeTiming();
    service->Step();
  }
  long enters = 0;
  for (const auto& c : counters) enters += c->enters;
  // Two units that meet add one enter each, 2 in the sum, which is one pair after halving. This
  // makes the figure comparable with BulletAlone, which counts pairs directly.
  state.counters["enters/step"] = benchmark::Counter(static_cast<double>(enters) / 2.0 / static_cast<double>(state.iterations()));
  // Teardown reverses the setup: the units, then the service, then the engine state.
  units.clear();
  service.reset();
  scenix::Engine::ResetForTests();
}

void BulletAlone(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  btSphereShape sphere(0.5f);
  Herd herd;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (int i = 0; i < kUnits; ++i) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&sphere);
    // Contacts are still found, but they push nothing. The call replaces the whole flag set,
    // including the static flag that a new collision object starts with.
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The index identifies the unit when a contact manifold is read back below.
    object->setUserIndex(i);
    const scenix::Vector3& p = herd.positions[static_cast<size_t>(i)];
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    // The mask accepts every group, so two units, both in the kinematic group, may form a pair.
    world.addCollisionObject(object.get(), btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
    objects.push_back(std::move(object));
  }
  std::vector<std::pair<int, int>> previous, current, entered;
  long enters = 0;
  // With the elapsed time equal to the fixed step and at most one substep, each call advances the
  // world by exactly one step.
  world.stepSimulation(kStep, 1, kStep);
  for (auto _ : state) {
    state.PauseTiming();
    herd.Move();
    state.ResumeTiming();
    // Setting the poses is timed because the service does the matching work, pushing moved
    // transforms, inside its Step().
    for (int i = 0; i < kUnits; ++i) {
      const scenix::Vector3& p = herd.positions[static_cast<size_t>(i)];
      objects[static_cast<size_t>(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    }
    world.stepSimulation(kStep, 1, kStep);
    current.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      for (int c = 0; c < manifold->getNumContacts(); ++c) {
        // A manifold can exist for bodies that are merely close; a positive distance means a gap.
        // One touching point settles the pair, and the break keeps it from being listed twice.
        if (manifold->getContactPoint(c).getDistance() > 0.0f) continue;
        const int a = manifold->getBody0()->getUserIndex(), b = manifold->getBody1()->getUserIndex();
        // Bullet may name the bodies in either order; putting the smaller index first makes (7, 3)
        // and (3, 7) the same pair in the comparison with the last step.
        current.emplace_back(std::min(a, b), std::max(a, b));
        break;
      }
    }
    std::sort(current.begin(), current.end());
    entered.clear();
    // Both ranges must be sorted, and previous is, being the last step's current. With previous
    // (1,2), (3,7) and current (1,2), (4,5), only (4,5) has entered.
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(), std::back_inserter(entered));
    enters += static_cast<long>(entered.size());
    // The swap keeps both buffers' capacity; the old pairs now in current are cleared in the next
    // iteration.
    previous.swap(current);
    benchmark::DoNotOptimize(enters);
  }
  state.counters["enters/step"] = benchmark::Counter(static_cast<double>(enters) / static_cast<double>(state.iterations()));
  // The objects are destroyed before the world, which must not be left holding pointers to them.
  for (auto& object : objects) world.removeCollisionObject(object.get());
}

BENCHMARK(ServiceStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BulletAlone)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  scenix::Log::SetConsoleOutput(false);
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Cpu);
  gfbench::RunInterleaved(argc, argv, reporter);
  // The names must match the registered functions. A negative ratio counts as no result and ends
  // the program with 1, while missing the goal of 1.3 does not change the exit code.
  if (reporter.Ratio("ServiceStep", "BulletAlone") < 0) return 1;
  std::printf("One physics step of %d moving trigger units:\n", kUnits);
  reporter.PrintRatio("ServiceStep", "BulletAlone", 1.3);
  return 0;
}
