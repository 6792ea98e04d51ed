// MoveRoot's move types and their transitions, trigger forwarding, and the orbiting flyer.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "battlefield/collision_utils.h"
#include "battlefield/move_root.h"
#include "battlefield/plane_move_behavior.h"
#include "battlefield_test.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scenix/quaternion.h"
#include "scenix/random.h"
#include "scenix/time.h"

namespace battlefield_test {
namespace {

using GF::MoveRoot;
using scenix::Vector3;

// Each test places a unit, starts a move and steps frames. A default frame is 0.02 s, so speed 5
// covers 0.1 a frame, and the expected positions follow from speed, frame length and frame count.
class MovementTest : public BattlefieldTest {
 protected:
  std::shared_ptr<MoveRoot> Unit(const Vector3& at) { return At("Unit", at)->AddComponent<MoveRoot>(); }
};

TEST_F(MovementTest, AWalkEndsWithinHalfAUnitWhereTheLastStepLeftIt) {
  auto unit = Unit({0, 0, 0});
  int arrivals = 0;
  unit->SetAndMoveTo({0, 0, 2}, 5, [&] { ++arrivals; });  // 0.1 per frame
  Frames(15);                                                // 1.5 reached after 15 steps
  EXPECT_EQ(unit->moveType, 1);
  Frames(1);  // exactly 0.5 away: arrives without stepping
  EXPECT_EQ(unit->moveType, 0);
  EXPECT_EQ(arrivals, 1);
  // The walk does not snap to its target: the unit keeps z 1.5 although the target is at 2.
  EXPECT_NEAR(unit->transform().position().z, 1.5f, 1e-5f);
  // Arrival also empties the callback, so the three further frames cannot count a second arrival.
  EXPECT_FALSE(unit->moveEndCall);
  Frames(3);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MovementTest, AFastWalkOvershootsBackAndForth) {
  auto unit = Unit({0, 0, 0});
  // From 0 the target is 2 away, so the unit steps to 3. There it is 1 away, still outside 0.5,
  // and steps back to 0. No frame starts close enough to arrive.
  unit->SetAndMoveTo({0, 0, 2}, 150, nullptr);  // 3 per frame across a 0.5 sphere
  Frames(10);
  EXPECT_EQ(unit->moveType, 1);
  const float z = unit->transform().position().z;
  EXPECT_TRUE(std::abs(z - 0) < 1e-4f || std::abs(z - 3) < 1e-4f) << z;
}

TEST_F(MovementTest, WalkersTurnOnlyAboutTheVerticalAxis) {
  auto unit = Unit({0, 0, 0});
  // The target is also 4 units higher. Only the horizontal part (3, 0, 0) may set the facing,
  // which gives a yaw of 90 and no pitch.
  unit->SetAndMoveTo({3, 4, 0}, 1, nullptr);
  Frames(1);
  EXPECT_NEAR(unit->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(unit->transform().eulerAngles().x, 0.0f, 1e-3f);
  // Straight above: a zero facing gives the identity rotation.
  unit->transform().set_position({3, 0, 0});
  Frames(1);
  EXPECT_TRUE(unit->transform().rotation() == scenix::Quaternion::identity);
}

TEST_F(MovementTest, AMoveStartedInTheArrivalCallbackKeepsItsFieldsButLosesItsCallback) {
  auto unit = Unit({0, 0, 0});
  int second = 0;
  // The target is 0.2 away, inside the 0.5 limit, so the first frame arrives at once and the
  // callback starts the second move from within the first one's arrival.
  unit->SetAndMoveTo({0, 0, 0.2f}, 1, [&] { unit->SetAndMoveTo({5, 0, 0}, 2, [&] { ++second; }); });
  Frames(1);
  EXPECT_EQ(unit->moveType, 1);
  EXPECT_EQ(unit->target, Vector3(5, 0, 0));
  EXPECT_FLOAT_EQ(unit->speed, 2);
  // The type survives because it is reset before the callback runs. The callback field is emptied
  // afterwards, which also drops the lambda the nested call has just stored.
  EXPECT_FALSE(unit->moveEndCall);
}

TEST_F(MovementTest, KnockBackSlowsDownAndWalksOnWithItsCallback) {
  auto unit = Unit({0, 0, 1});
  int arrivals = 0;
  // Speed 0 keeps the walk itself from moving the unit, so every change of position comes from the
  // knock-back.
  unit->SetAndMoveTo({0, 0, 0}, 0, [&] { ++arrivals; });
  unit->KnockBack(10, 0.5f);
  Frames(1);
  EXPECT_NEAR(unit->transform().position().z, 1.2f, 1e-5f);  // pushed away from the target
  // The frame moves by the old velocity, 10 * 0.02 = 0.2, and then multiplies it by the
  // attenuation: 10 * 0.5 = 5.
  EXPECT_FLOAT_EQ(unit->impactVelocity, 5);
  EXPECT_EQ(unit->moveType, 2);
  Frames(3);  // 2.5, 1.25, 0.625: below 1
  EXPECT_EQ(unit->moveType, 1);
  EXPECT_EQ(arrivals, 0);
  EXPECT_TRUE(unit->moveEndCall);
  // Attenuation of 1 or more never ends by itself.
  unit->KnockBack(2, 1);
  // With attenuation 1 the velocity stays 2 and never drops below the limit of 1 that ends a
  // knock-back.
  Frames(20);
  EXPECT_EQ(unit->moveType, 2);
}

TEST_F(MovementTest, PausesSaveOneMoveTypeAndStopKeepsTheCallback) {
  auto unit = Unit({0, 0, 0});
  unit->SetDirectionAndSpeed({0, 0, 2}, 1);
  // The direction is normalised, so its length of 2 does not add to the speed.
  EXPECT_EQ(unit->dir, Vector3(0, 0, 1));
  unit->PauseMove();
  // There is a single slot for the saved type. The second pause stores the paused type 0 over the
  // running one, so resuming restores 0.
  unit->PauseMove();
  unit->ResumeMove();
  EXPECT_EQ(unit->moveType, 0);
  unit->SetAndMoveTo({9, 0, 0}, 1, [] {});
  unit->PauseMove();
  // Stop during a pause zeroes the speed but leaves the saved type. Resuming therefore gives a
  // walk of type 1 that goes nowhere, with its callback still pending until Release drops it.
  unit->Stop();
  EXPECT_TRUE(unit->moveEndCall);
  unit->ResumeMove();
  EXPECT_EQ(unit->moveType, 1);
  EXPECT_FLOAT_EQ(unit->speed, 0);
  unit->Release();
  EXPECT_FALSE(unit->moveEndCall);
  EXPECT_EQ(unit->moveType, 0);
}

TEST_F(MovementTest, TheTowerFallsEasedWithoutGravityAndGetsItBack) {
  auto tower = At("Tower", {0, 10, 0});
  auto body = tower->AddComponent<scenix::Rigidbody>();
  body->isKinematic = true;
  auto move = tower->AddComponent<MoveRoot>();
  int landed = 0;
  move->FallTowerToTarget({0, 0, 0}, 5, [&] {
    ++landed;
    move->moveType = 3;  // overwritten when the callback returns
  });
  // Gravity is switched off by the call itself, before any frame has run.
  EXPECT_FALSE(body->useGravity);
  Frames(50);  // 1 s of a 2 s fall
  // Halfway through the time the easing gives 1 - cos(pi / 4), about 0.293, so the tower is at
  // about 7.07. A linear fall would be at 5.
  const float k = 1 - std::cos(0.5f * std::numbers::pi_v<float> * 0.5f);
  EXPECT_NEAR(tower->transform().position().y, 10 - 10 * k, 1e-4f);
  EXPECT_FALSE(body->useGravity);
  Frames(50);
  EXPECT_EQ(tower->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(body->useGravity);
  // Unlike a walk's arrival, a fall resets the type after its callback, so the 3 set there is
  // lost.
  EXPECT_EQ(move->moveType, 0);
}

TEST_F(MovementTest, AFallNeedsARigidBodyAndAFallWithoutDurationLandsAtOnce) {
  auto unit = Unit({0, 3, 0});
  EXPECT_THROW(unit->FallTowerToTarget({0, 0, 0}, 1, nullptr), std::logic_error);
  // The missing body is detected before the move type changes, so a failed call leaves the unit
  // idle.
  EXPECT_EQ(unit->moveType, 0);
  unit->gameObject().AddComponent<scenix::Rigidbody>();
  unit->FallTowerToTarget({0, 0, 0}, 0, nullptr);
  Frames(1);
  EXPECT_EQ(unit->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(unit->moveType, 0);
}

TEST_F(MovementTest, TriggerContactsReachTheCallbacksOncePerContact) {
  auto target = At("Target", {0, 0, 0});
  target->AddComponent<scenix::BoxCollider>();
  auto forwarder = target->AddComponent<GF::CollisionUtils>();
  std::vector<std::string> events;
  forwarder->SetTriggerEnterCall([&](std::shared_ptr<scenix::Collider> other) { events.push_back("enter " + other->name()); });
  forwarder->SetTriggerExitCall([&](std::shared_ptr<scenix::Collider> other) { events.push_back("exit " + other->name()); });

  // The bullet starts clear of the target, so the run contains both the beginning and the end of
  // the contact. The trigger flag is on the bullet's collider, yet the target's forwarder must
  // report it.
  auto bullet = At("Bullet", {-3, 0, 0});
  bullet->AddComponent<scenix::Rigidbody>()->isKinematic = true;
  bullet->AddComponent<scenix::SphereCollider>()->isTrigger = true;
  bullet->AddComponent<MoveRoot>()->SetDirectionAndSpeed({1, 0, 0}, 10);
  Frames(60);  // 6 units: through the target and out
  EXPECT_THAT(events, ::testing::ElementsAre("enter Bullet", "exit Bullet"));
  // A null callback has to be accepted and turns enter events off. The exit callback stays set, so
  // a count of 2 also shows that no exit was reported.
  forwarder->SetTriggerEnterCall(nullptr);
  bullet->transform().set_position({0, 0, 0});
  Frames(2);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(MovementTest, TheOrbitIsTheSameWhateverTheArgumentsAndDrawsTargetsInItsBox) {
  scenix::Random::InitState(7);
  auto plane = At("Plane", {0, 14, 0})->AddComponent<GF::PlaneMoveBehavior>();
  EXPECT_TRUE(plane->stopMove);
  // The arguments differ from the values checked below (8, 15 and the origin), so one that was
  // used would show up.
  plane->StartArroundMove(99, {5, 5, 5}, 1, 2, 3);
  EXPECT_FLOAT_EQ(plane->speed, 8);
  EXPECT_FLOAT_EQ(plane->ppDis, 15);
  EXPECT_EQ(plane->towerPos, Vector3::zero);
  Vector3 last = plane->targetPos;
  int changes = 0;
  for (int i = 0; i < 100; ++i) {
    Frames(1, 0.05);
    const Vector3 t = plane->targetPos;
    ASSERT_TRUE(std::abs(t.x) <= 15 && std::abs(t.z) <= 15 && t.y >= 14 && t.y <= 15) << i;
    if (!(t == last)) {
      // A new target lies at least 10 from the previous one, which keeps the flyer from being sent
      // to a point next to its last goal.
      EXPECT_GE(Vector3::Distance(t, last), 10.0f);
      ++changes;
      last = t;
    }
  }
  EXPECT_GE(changes, 8);  // about two a second over 5 s
  // Paused, it stays put while targets keep coming.
  plane->Pause();
  const Vector3 parked = plane->transform().position();
  Frames(20, 0.05);
  EXPECT_EQ(plane->transform().position(), parked);
  plane->Continue();
  Frames(1, 0.05);
  // One frame after Continue covers exactly 8 * 0.05 = 0.4, so the second spent paused is not
  // caught up.
  EXPECT_NEAR(Vector3::Distance(plane->transform().position(), parked), 8 * 0.05f, 1e-4f);
}

}  // namespace
}  // namespace battlefield_test
