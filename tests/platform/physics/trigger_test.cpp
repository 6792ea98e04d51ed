/*
 * Moves, disables and destroys overlapping colliders and checks which trigger messages reach the
 * listeners, and in what order. TriggerLog components write enters and exits as text into one
 * shared events list, so a single comparison covers the order across objects. Stays are counted on
 * the log itself and do not appear in that list. Contacts are worked out by Steps, so a change
 * shows up in events after the next step.
 */
#include "physics_test.h"

namespace physics_test {
namespace {

using scenix::Vector3;

class TriggerTest : public PhysicsTest {
 protected:
  // A unit as the game builds it: a kinematic body with a trigger around it, and a listener.
  std::shared_ptr<scenix::GameObject> Unit(const std::string& name, const Vector3& at) {
    auto go = Ball(name, at, 0.5f, true);
    go->AddComponent<scenix::Rigidbody>()->isKinematic = true;
    // Kept in order of creation, so logs[0] belongs to the first unit a test builds.
    logs.push_back(go->AddComponent<TriggerLog>(events));
    return go;
  }
  std::vector<std::shared_ptr<TriggerLog>> logs;
};

TEST_F(TriggerTest, EnterAndExitExactlyOncePerContactWithStaysBetween) {
  auto unit = Unit("unit", {-3, 0, 0});
  auto wall = Ball("wall", {0, 0, 0});
  wall->AddComponent<TriggerLog>(events);
  // Twelve moves of 0.5 carry the unit from x = -3 to x = 3, clear of the wall at both ends.
  for (int i = 0; i < 12; ++i) {
    unit->transform().Translate({0.5f, 0, 0}, scenix::Space::World);
    Steps(1);
  }
  // Touching from x = -2 (after 2 steps) to x = 2; gone at 2.5 and beyond.
  EXPECT_THAT(events, ::testing::ElementsAre("unit.Enter(wall)", "wall.Enter(unit)", "unit.Exit(wall)",
                                             "wall.Exit(unit)"));
  EXPECT_GT(logs[0]->stays, 0);
}

TEST_F(TriggerTest, StaticCollidersWithoutBodiesNeverPair) {
  auto a = Ball("a", {0, 0, 0}, 0.5f, true);
  a->AddComponent<TriggerLog>(events);
  Ball("b", {0.2f, 0, 0});
  Ball("c", {-0.2f, 0, 0}, 0.5f, true);
  Steps(3);
  EXPECT_TRUE(events.empty());
  // A body on one side is enough, a kinematic one included.
  a->AddComponent<scenix::Rigidbody>()->isKinematic = true;
  Steps(1);
  // b and c also overlap, but neither has a body, so they still make no pair. They carry no
  // listeners, so a's messages are the ones recorded, and their order is left open.
  EXPECT_THAT(events, ::testing::UnorderedElementsAre("a.Enter(b)", "a.Enter(c)"));
}

TEST_F(TriggerTest, ExitsOfAStepComeBeforeItsEnters) {
  auto unit = Unit("unit", {0, 0, 0});
  Ball("left", {-0.8f, 0, 0});
  Ball("right", {5.0f, 0, 0});
  Steps(1);
  events.clear();
  // One jump ends one contact and begins another within the same step: the unit is now 5.0 from
  // left and 0.8 from right.
  unit->transform().set_position({4.2f, 0, 0});
  Steps(1);
  EXPECT_THAT(events, ::testing::ElementsAre("unit.Exit(left)", "unit.Enter(right)"));
}

TEST_F(TriggerTest, DisablingOrDestroyingEndsContactsWithoutExit) {
  auto unit = Unit("unit", {0, 0, 0});
  auto wall = Ball("wall", {0.5f, 0, 0});
  Steps(1);
  ASSERT_THAT(events, ::testing::ElementsAre("unit.Enter(wall)"));
  events.clear();
  auto collider = wall->GetComponent<scenix::SphereCollider>();
  collider->set_enabled(false);
  // The second step would catch an exit that came one step late.
  Steps(2);
  EXPECT_TRUE(events.empty());
  // Nothing has moved, so a second enter shows that disabling dropped the old pair instead of
  // pausing it.
  collider->set_enabled(true);  // a new contact
  Steps(1);
  EXPECT_THAT(events, ::testing::ElementsAre("unit.Enter(wall)"));
  events.clear();
  scenix::Object::Destroy(wall);
  Steps(2);
  EXPECT_TRUE(events.empty());
}

// Destroys the other side at once from inside its enter message.
class Destroyer : public scenix::MonoBehaviour {
 public:
  void OnTriggerEnter(scenix::Collider& other) override {
    ++enters;
    // Nothing may read `other` after this call, as the collider it refers to has just been
    // destroyed.
    scenix::Object::DestroyImmediate(other.gameObjectPtr());
  }
  int enters = 0;
};

TEST_F(TriggerTest, AColliderDestroyedDuringDeliveryIsNamedByNoLaterMessage) {
  auto projectile = Ball("projectile", {0, 0, 0}, 0.5f, true);
  projectile->AddComponent<scenix::Rigidbody>()->isKinematic = true;
  auto destroyer = projectile->AddComponent<Destroyer>();
  auto a = Ball("a", {0.3f, 0, 0});
  auto b = Ball("b", {-0.3f, 0, 0});
  a->AddComponent<TriggerLog>(events);
  b->AddComponent<TriggerLog>(events);
  Steps(1);
  // Both contacts arise in one step, and destroying the first target must not lose the message
  // about the second. a and b overlap too, but with neither a body nor a trigger between them they
  // give no message.
  EXPECT_EQ(destroyer->enters, 2);
  EXPECT_TRUE(events.empty());  // each target died before hearing of the projectile
  Steps(1);
  EXPECT_EQ(destroyer->enters, 2);
}

TEST_F(TriggerTest, MessagesReachTheRigidBodyObjectOfAChildCollider) {
  auto unit = Object("unit", {0, 0, 0});
  unit->AddComponent<scenix::Rigidbody>()->isKinematic = true;
  unit->AddComponent<TriggerLog>(events);
  auto shield = Ball("shield", {0, 0, 0}, 1.0f, true);
  // The unit has no collider of its own, so its message can come only through this child: the
  // shield's object hears of the rock, and so does the object with the body.
  shield->transform().SetParent(unit->transformPtr());
  shield->AddComponent<TriggerLog>(events);
  Ball("rock", {1.2f, 0, 0});
  Steps(1);
  EXPECT_THAT(events, ::testing::UnorderedElementsAre("shield.Enter(rock)", "unit.Enter(rock)"));
}

TEST_F(TriggerTest, AFailingListenerDoesNotStopTheOthers) {
  class Thrower : public scenix::MonoBehaviour {
   public:
    void OnTriggerEnter(scenix::Collider&) override { throw std::runtime_error("boom"); }
  };
  auto unit = Unit("unit", {0, 0, 0});
  unit->AddComponent<Thrower>();
  auto wall = Ball("wall", {0.5f, 0, 0});
  wall->AddComponent<TriggerLog>(events);
  // The exception must be caught during delivery. If it got out of the step, the test would end
  // here and the wall might never hear of the unit.
  Steps(1);
  EXPECT_THAT(events, ::testing::UnorderedElementsAre("unit.Enter(wall)", "wall.Enter(unit)"));
}

}  // namespace
}  // namespace physics_test
