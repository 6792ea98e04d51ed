#pragma once
// Shared by the engine tests: a clean engine on a manual clock, and a behaviour that records its hooks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"

namespace scenix_test {

// Everything recorded during a test, in order ("Name.Hook").
using Events = std::vector<std::string>;

class Recorder : public scenix::MonoBehaviour {
 public:
  Recorder(Events& events, std::string label) : events_(events), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) { events_.push_back(label_ + "." + what); }

 private:
  Events& events_;
  std::string label_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }

  // Advances the clock by dt and runs one frame, n times.
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
  Events events;
};

}  // namespace scenix_test
