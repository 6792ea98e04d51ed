/*
 * Owns both physics worlds and drives them from one frame hook. A step first simulates 3D and then
 * 2D, storing each world's trigger changes in a member buffer, and only afterwards turns those
 * buffers into script messages. Colliders and bodies reach the worlds through the single `current`
 * pointer, which the constructor sets and the destructor clears.
 */
#include "physics/physics_service.h"

#include "physics/box2d_world.h"
#include "physics/bullet_world.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/collider_2d.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "physics/trigger_delivery.h"
#include "scenix/engine.h"
#include "scenix/frame_phases.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/time.h"

#include <stdexcept>

namespace scenix {
namespace {

PhysicsService* current = nullptr;

}  // namespace

PhysicsService::PhysicsService()
    : world3d_(std::make_unique<physics_detail::World3D>()), world2d_(std::make_unique<physics_detail::World2D>()) {
  // Throwing here skips the destructor, so `current` still names the running service; the two
  // worlds just built are freed as members.
  if (current) throw std::logic_error("PhysicsService: a physics service is already running");
  world3d_->set_gravity(Physics::gravity());
  world2d_->set_gravity(Physics2D::gravity());
  // Must be set before the Sync calls below: they look the world up through Current() and would
  // return without joining if it were null.
  current = this;
  // What is already active joins now; bodies first, so that colliders find them.
  detail::ForEachComponentOf<Rigidbody>([](Rigidbody& body) { body.Sync(); });
  detail::ForEachComponentOf<Rigidbody2D>([](Rigidbody2D& body) { body.Sync(); });
  detail::ForEachComponentOf<Collider>([](Collider& collider) { collider.Sync(); });
  detail::ForEachComponentOf<Collider2D>([](Collider2D& collider) { collider.Sync(); });
  // The hook captures this, so it must not outlive the service; the destructor removes it by this
  // id.
  hook_ = Engine::Get().AddFrameHook(FrameStage::PhysicsStep, [this] { Step(); });
}

// The hook goes first so that no frame steps a world being taken down. Members are detached while
// the worlds still exist, since a member that kept its slot would take a later service's world for
// its own.
PhysicsService::~PhysicsService() {
  Engine::Get().RemoveFrameHook(hook_);
  world3d_->DetachAll();
  world2d_->DetachAll();
  current = nullptr;
}

PhysicsService* PhysicsService::Current() { return current; }

void PhysicsService::Step() {
  const float step = Time::fixedDeltaTime();
  {
    PhaseScope simulation(phase::kPhysics);
    world3d_->Push();
    world3d_->Simulate(step);
    world3d_->CollectTriggerChanges(changes3d_);

    world2d_->Push();
    world2d_->Simulate(step);
    world2d_->CollectTriggerChanges(changes2d_);
  }

  // Script code runs only now, with both worlds unlocked.
  PhaseScope delivery(phase::kTriggers);
  // Pairs hold ids, not pointers, and each is looked up at delivery because an earlier handler may
  // have removed the collider. Both simulations are already done, so a 3D handler cannot alter
  // this step's 2D simulation.
  physics_detail::DeliverTriggerChanges<Collider>(
      changes3d_, [this](std::uint32_t id) { return world3d_->ColliderById(id); },
      [this](Collider& c) { return world3d_->BodyObjectOf(c); },
      {{&MonoBehaviour::OnTriggerEnter, "OnTriggerEnter", detail::kTriggerEnterHook},
       {&MonoBehaviour::OnTriggerStay, "OnTriggerStay", detail::kTriggerStayHook},
       {&MonoBehaviour::OnTriggerExit, "OnTriggerExit", detail::kTriggerExitHook}});
  physics_detail::DeliverTriggerChanges<Collider2D>(
      changes2d_, [this](std::uint32_t id) { return world2d_->ColliderById(id); },
      [this](Collider2D& c) { return world2d_->BodyObjectOf(c); },
      {{&MonoBehaviour::OnTriggerEnter2D, "OnTriggerEnter2D", detail::kTriggerEnter2DHook},
       {&MonoBehaviour::OnTriggerStay2D, "OnTriggerStay2D", detail::kTriggerStay2DHook},
       {&MonoBehaviour::OnTriggerExit2D, "OnTriggerExit2D", detail::kTriggerExit2DHook}});
}

}  // namespace scenix
