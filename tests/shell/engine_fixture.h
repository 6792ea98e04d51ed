#pragma once
// A fresh engine on a manual clock for every test.

#include <gtest/gtest.h>

#include <memory>

#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Engine::ResetForTests();
    clock = std::make_shared<scenix::ManualClock>();
    scenix::Engine::Get().SetClock(clock);
    SetPlatform(scenix::RuntimePlatform::LinuxPlayer);
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }

  static void SetPlatform(scenix::RuntimePlatform platform) {
    auto settings = scenix::Application::Settings();
    settings.platform = platform;
    scenix::Application::Configure(settings);
  }

  // Advances the clock by dt and runs one frame, n times.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
};
