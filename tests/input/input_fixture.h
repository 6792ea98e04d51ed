#pragma once
// A fresh engine on a manual clock, an 800x400 screen and no UI, for the input components.

#include <gtest/gtest.h>

#include <memory>

#include "gesture/picking.h"
#include "input/gesture_listener.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/screen.h"

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    scenix::Screen::SetResolution(800, 400);
  }
  void TearDown() override {
    GF::Input::GestureListener::Destroy();
    gesture::SetUiTouchTargetQuery(nullptr);
    scenix::Engine::ResetForTests();
    scenix::Screen::ResetForTests();
  }
  // Frames of dt seconds (binary fractions keep the clocks exact).
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
};
