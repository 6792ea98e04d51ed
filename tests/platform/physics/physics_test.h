#pragma once
// Shared by the physics tests: a clean engine on a manual clock with a live physics service, and a
// behaviour that records the trigger messages it hears.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"

namespace physics_test {

using Events = std::vector<std::string>;

// Notes "Self.Enter(Other)" and the like; stays are counted apart, as they come every step.
class TriggerLog : public scenix::MonoBehaviour {
 public:
  explicit TriggerLog(Events& events) : events_(events) {}
  void OnTriggerEnter(scenix::Collider& other) override { Note("Enter", other.name()); }
  void OnTriggerStay(scenix::Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(scenix::Collider& other) override { Note("Exit", other.name()); }
  void OnTriggerEnter2D(scenix::Collider2D& other) override { Note("Enter2D", other.name()); }
  void OnTriggerStay2D(scenix::Collider2D& /*other*/) override { ++stays; }
  void OnTriggerExit2D(scenix::Collider2D& other) override { Note("Exit2D", other.name()); }
  int stays = 0;

 private:
  void Note(const char* what, const std::string& other) { events_.push_back(name() + "." + what + "(" + other + ")"); }
  Events& events_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    service = std::make_unique<scenix::PhysicsService>();
  }
  void TearDown() override {
    service.reset();
    scenix::Engine::ResetForTests();
  }

  // One frame per physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(0.02);
      scenix::Engine::Get().Step();
    }
  }

  static std::shared_ptr<scenix::GameObject> Object(const std::string& name, const scenix::Vector3& at) {
    auto go = scenix::GameObject::Create(name);
    go->transform().set_position(at);
    return go;
  }
  static std::shared_ptr<scenix::GameObject> Ball(const std::string& name, const scenix::Vector3& at,
                                                  float radius = 0.5f, bool trigger = false) {
    auto go = Object(name, at);
    auto sphere = go->AddComponent<scenix::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return go;
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::unique_ptr<scenix::PhysicsService> service;
  Events events;
};

}  // namespace physics_test
