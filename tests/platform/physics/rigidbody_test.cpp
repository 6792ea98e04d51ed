/*
 * Puts bodies into a simulated world through the fixture's Ball, Object and Steps, then checks the
 * transforms and velocities that come back. Data runs both ways: a test writes a transform,
 * velocity or flag, the next step must take it up, and the step's result is read from the same
 * transform. One step is 0.02 s, so Steps(50) is a second, and the expected numbers rest on that.
 * The last test reaches the component types by name through the registry.
 */
#include "physics_test.h"

#include "scenix/component_registry.h"

namespace physics_test {
namespace {

using scenix::Rigidbody;
using scenix::Vector3;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ADynamicBodyFallsUnderGravityAndTheSwitchHoldsIt) {
  auto tower = Ball("tower", {0, 10, 0});
  auto body = tower->AddComponent<Rigidbody>();
  Steps(50);  // one second
  // Semi-implicit Euler at 50 Hz: y = 10 - g * dt^2 * (1 + 2 + ... + 50).
  EXPECT_NEAR(tower->transform().position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
  // Each step adds -9.81 * 0.02 to the velocity, and 50 of them make -9.81. Velocity moves before
  // position; the other order would sum 0 to 49 and end near 5.19, not 5.00.
  EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);

  body->useGravity = false;
  // Switching gravity off leaves the speed already gained, so without this the body would go on
  // sinking at 9.81 units a second.
  body->set_velocity(Vector3::zero);
  const float held = tower->transform().position().y;
  Steps(25);
  EXPECT_FLOAT_EQ(tower->transform().position().y, held);

  body->useGravity = true;
  Steps(1);
  EXPECT_LT(tower->transform().position().y, held);
}

TEST_F(RigidbodyTest, ScriptsMoveADynamicBodyThroughItsTransform) {
  auto crate = Ball("crate", {0, 0, 0});
  auto body = crate->AddComponent<Rigidbody>();
  body->useGravity = false;
  // One step runs at the origin first, so the write below moves a body that has already been
  // simulated.
  Steps(1);
  crate->transform().set_position({5, 1, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(crate->transform().position().x, 5.0f);
  body->set_velocity({1, 0, 0});
  // The body must go on from the scripted place: 5 + 50 * 0.02 * 1 = 6.
  Steps(50);
  EXPECT_NEAR(crate->transform().position().x, 6.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ADynamicBodyLandsOnAStaticCollider) {
  // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
  auto ground = Object("ground", {0, -0.5f, 0});
  ground->AddComponent<scenix::BoxCollider>()->size = {20, 1, 20};
  auto ball = Ball("ball", {0, 3, 0});
  ball->AddComponent<Rigidbody>();
  // Falling the 2.5 units takes about 0.7 s; the rest of the 3 s lets the ball settle.
  Steps(150);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, CollidersOnChildObjectsShapeTheirBody) {
  auto ground = Object("ground", {0, -0.5f, 0});
  ground->AddComponent<scenix::BoxCollider>()->size = {20, 1, 20};
  auto unit = Object("unit", {0, 3, 0});
  auto body = unit->AddComponent<Rigidbody>();
  // The collider sits off the body's origin, so a contact could tip the unit over. Frozen rotation
  // keeps it upright, and the heights below then differ by exactly the offset of 1.
  body->freezeRotation = true;
  auto feet = Ball("feet", {0, 2, 0});  // one below the body's origin
  feet->transform().SetParent(unit->transformPtr());
  Steps(150);
  EXPECT_NEAR(unit->transform().position().y, 1.5f, 0.05f);
  EXPECT_NEAR(feet->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(unit->transform().rotation(), scenix::Quaternion::identity);

  // Moving the child within the body moves its part of the shape.
  body->isKinematic = true;
  feet->transform().set_localPosition({5, 0, 0});
  scenix::RaycastHit hit;
  // No step runs between the move and this ray, so the query itself must see the new shape. The
  // ground also lies under x = 5, but the child is nearer to the ray's start.
  ASSERT_TRUE(scenix::Physics::Raycast(scenix::Ray({5, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider->name(), "feet");
  // The collider is named by its own object, while the hit's transform belongs to the object that
  // holds the body.
  EXPECT_EQ(hit.transform()->name(), "unit");
  EXPECT_NEAR(hit.point.y, unit->transform().position().y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndIgnoreGravity) {
  auto platform = Ball("platform", {0, 0, 0});
  auto body = platform->AddComponent<Rigidbody>();
  body->isKinematic = true;
  Steps(10);
  EXPECT_EQ(platform->transform().position(), Vector3::zero);
  platform->transform().set_position({0, 0, 3});
  Steps(1);
  EXPECT_EQ(platform->transform().position(), Vector3(0, 0, 3));
  // Turning kinematic off lets it fall from where it is.
  body->isKinematic = false;
  Steps(5);
  EXPECT_LT(platform->transform().position().y, 0.0f);
  EXPECT_FLOAT_EQ(platform->transform().position().z, 3.0f);
}

TEST_F(RigidbodyTest, WorldGravityReachesEveryBodySleepingOrNot) {
  auto ball = Ball("ball", {0, 0, 0});
  auto body = ball->AddComponent<Rigidbody>();
  scenix::Physics::set_gravity({0, 0, 0});
  Steps(150);  // long enough to fall asleep
  // A sleeping body is not moved until something wakes it, so the change of gravity has to do
  // that, or the ball would stay at 0.
  scenix::Physics::set_gravity({0, 9.81f, 0});
  Steps(10);
  EXPECT_GT(ball->transform().position().y, 0.0f);
  // Gravity is set for the whole of Physics, not for this ball, so the usual value is put back.
  scenix::Physics::set_gravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, VelocitySetBeforeJoiningIsKept) {
  auto go = Object("probe", {0, 0, 0});
  // The object is inactive while the body is added and given its speed, so the velocity must be
  // held until activation.
  go->SetActive(false);
  auto body = go->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->set_velocity({0, 0, 2});
  go->SetActive(true);
  Steps(50);
  EXPECT_NEAR(go->transform().position().z, 2.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, TemplatesNameTheTypesAndSetTheirFields) {
  const scenix::ComponentType* box = scenix::ComponentRegistry::Find("BoxCollider");
  ASSERT_NE(box, nullptr);
  auto go = Object("templated", {0, 0, 0});
  auto added = box->add(*go);
  ASSERT_TRUE(box->FindField("size")->set(*added, Vector3(2, 3, 4)));
  ASSERT_TRUE(box->FindField("isTrigger")->set(*added, true));
  EXPECT_FALSE(box->FindField("isTrigger")->set(*added, 1.0f));  // a wrong kind is refused
  auto collider = go->GetComponent<scenix::BoxCollider>();
  EXPECT_EQ(collider->size, Vector3(2, 3, 4));
  // Still true, so the refused write above left the field alone.
  EXPECT_TRUE(collider->isTrigger);

  const scenix::ComponentType* rigid = scenix::ComponentRegistry::Find("Rigidbody");
  ASSERT_NE(rigid, nullptr);
  auto body = rigid->add(*go);
  // With gravity on, one step would add about -0.196 to y and the exact comparison below would
  // fail.
  ASSERT_TRUE(rigid->FindField("useGravity")->set(*body, false));
  ASSERT_TRUE(rigid->FindField("velocity")->set(*body, Vector3(1, 0, 0)));
  Steps(1);
  EXPECT_EQ(std::get<Vector3>(rigid->FindField("velocity")->get(*body)), Vector3(1, 0, 0));
  for (const char* name : {"SphereCollider", "CapsuleCollider", "BoxCollider2D", "CircleCollider2D",
                           "EdgeCollider2D", "Rigidbody2D"}) {
    EXPECT_NE(scenix::ComponentRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace physics_test
