// Position tweens on the engine's frame: easing, time bases, endings and their callbacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/time.h"
#include "tween/ease.h"
#include "tween/position_tween.h"
#include "tween/tween_manager.h"

namespace {

using scenix::Vector3;

// Moves transforms with tweens under a manual clock and checks their positions after a set number
// of frames. SetUp resets the engine and makes a rig; Frames then advances the clock and steps the
// engine, which carries the tweens on. The clock belongs to one engine run, so a test that resets
// the engine must supply another.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    rig = scenix::GameObject::Create("Rig")->transformPtr();
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }
  // The clock moves first so that the step sees the new time. The default 0.125 s is exact in
  // binary: four frames make 0.5 s with no rounding.
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<scenix::Transform> rig;
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndTheDefaultEasesOut) {
  for (auto ease : {tween::Ease::Linear, tween::Ease::OutQuad, tween::Ease::InOutCubic, tween::Ease::InSine}) {
    EXPECT_FLOAT_EQ(tween::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(tween::Evaluate(ease, 1.0f), 1.0f);
  }
  EXPECT_EQ(tween::kDefaultEase, tween::Ease::OutQuad);
  // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(tween::Evaluate(tween::Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(tween::Evaluate(tween::Ease::OutQuad, 2.0f), 1.0f);  // clamped
}

TEST_F(TweenTest, AMoveEasesOutAndEndsExactlyOnTheTarget) {
  // Without SetEase the default OutQuad applies: half the time gives 0.75, and 0.75 of (8, 0, 4)
  // is (6, 0, 3).
  tween::Move(rig, {8, 0, 4}, 0.5f);
  Frames(2);  // half way in time
  EXPECT_EQ(rig->position(), Vector3(6, 0, 3));
  Frames(2);
  EXPECT_EQ(rig->position(), Vector3(8, 0, 4));
  EXPECT_EQ(tween::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, AnAxisTweenLeavesTheOtherAxesToWhoeverMovesThem) {
  auto t = tween::MoveY(rig, 10.0f, 0.5f);
  t->SetEase(tween::Ease::Linear);
  Frames(1);
  // Moves x between two steps and hands y back as it stands; a tween that wrote all three axes
  // would undo the 5.
  rig->set_position({5, rig->position().y, 0});
  Frames(3);
  EXPECT_EQ(rig->position(), Vector3(5, 10, 0));
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAtItsFirstStep) {
  tween::MoveY(rig, 300.0f, 0.5f)->SetEase(tween::Ease::Linear);
  Frames(2);
  EXPECT_FLOAT_EQ(rig->position().y, 150.0f);
  // Made at y = 150, so it aims at 150 - 300 = -150. The first tween runs out two frames later,
  // which leaves the last two frames to this one.
  tween::MoveY(rig, rig->position().y - 300.0f, 0.5f)->SetEase(tween::Ease::Linear);
  Frames(4);
  EXPECT_FLOAT_EQ(rig->position().y, -150.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  scenix::Time::set_timeScale(0.0f);
  auto scaled = tween::MoveX(rig, 4.0f, 0.25f);
  auto other = scenix::GameObject::Create("Other")->transformPtr();
  auto unscaled = tween::MoveX(other, 4.0f, 0.25f);
  unscaled->SetUpdate(true);
  Frames(2);
  EXPECT_FLOAT_EQ(rig->position().x, 0.0f);
  EXPECT_TRUE(scaled->IsActive());
  EXPECT_FLOAT_EQ(other->position().x, 4.0f);
  EXPECT_TRUE(unscaled->IsComplete());
}

TEST_F(TweenTest, CompletionMarksItselfFirstThenTheKillCallbackRuns) {
  std::vector<std::string> events;
  std::shared_ptr<tween::Tween> t = tween::Move(rig, {1, 1, 1}, 0.25f);
  t->OnComplete([&] {
    events.push_back(t->IsComplete() ? "complete(done)" : "complete(running)");
    t->Kill();  // already over: nothing more happens
  });
  t->OnKill([&] { events.push_back("kill"); });
  Frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"complete(done)", "kill"}));
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  bool completed = false, killed = false;
  auto stopped = tween::MoveX(rig, 10.0f, 1.0f);
  stopped->OnComplete([&] { completed = true; });
  stopped->OnKill([&] { killed = true; });
  Frames(1);
  float where = rig->position().x;
  stopped->Kill();
  Frames(2);
  EXPECT_FLOAT_EQ(rig->position().x, where);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(killed);

  tween::MoveX(rig, 10.0f, 1.0f)->OnComplete([&] { completed = true; });
  // No frame has run since this tween was made, so the jump to 10 and the completion callback come
  // from Kill itself.
  EXPECT_EQ(tween::TweenManager::Kill(rig.get(), true), 1);
  EXPECT_FLOAT_EQ(rig->position().x, 10.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTween) {
  bool killed = false;
  tween::Move(rig, {3, 3, 3}, 1.0f)->OnKill([&] { killed = true; });
  Frames(1);
  // The fixture still holds the transform, so the tween must notice the destroyed state on its
  // next step, not a lost pointer.
  scenix::Object::DestroyImmediate(rig->gameObjectPtr());
  Frames(1);
  EXPECT_TRUE(killed);
  EXPECT_EQ(tween::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsInTheNextFrame) {
  // If the new tween also ran in the frame that made it, x would be 0.5 one frame early.
  tween::MoveX(rig, 1.0f, 0.125f)->OnComplete([&] { tween::MoveX(rig, 0.0f, 0.25f)->SetEase(tween::Ease::Linear); });
  Frames(1);
  EXPECT_FLOAT_EQ(rig->position().x, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(rig->position().x, 0.5f);
}

TEST_F(TweenTest, AnEngineResetDropsTheTweensOfTheOldRun) {
  tween::Move(rig, {1, 0, 0}, 1.0f);
  scenix::Engine::ResetForTests();
  auto fresh = scenix::GameObject::Create("Fresh")->transformPtr();
  // Frames advances this member, so it must be the clock that the new engine run reads.
  clock = std::make_shared<scenix::ManualClock>();
  scenix::Engine::Get().SetClock(clock);
  tween::Move(fresh, {2, 0, 0}, 0.125f);
  EXPECT_EQ(tween::TweenManager::ActiveCount(), 1);
  Frames(1);
  EXPECT_EQ(fresh->position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, NoTargetIsAnError) { EXPECT_THROW(tween::Move(nullptr, {}, 1.0f), std::invalid_argument); }

}  // namespace
