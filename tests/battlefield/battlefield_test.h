/*
 * Gives a test a fresh engine whose time moves only through Frames, so the test decides how many
 * frames pass and how long each is. The physics service is made after the engine reset and dropped
 * before the next one, so it does not outlive its engine.
 */
#pragma once
// A clean engine on a manual clock with live physics worlds, for the battlefield's components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "physics/physics_service.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"

namespace battlefield_test {

class BattlefieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    physics = std::make_unique<scenix::PhysicsService>();
  }
  void TearDown() override {
    physics.reset();
    scenix::Engine::ResetForTests();
  }

  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first so that the step already sees the new time.
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  static std::shared_ptr<scenix::GameObject> At(const std::string& name, const scenix::Vector3& position) {
    auto go = scenix::GameObject::Create(name);
    go->transform().set_position(position);
    return go;
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::unique_ptr<scenix::PhysicsService> physics;
};

}  // namespace battlefield_test
