/*
 * Casts 3D rays at balls, boxes and capsules and compares each hit with distances worked out from
 * the shapes' sizes. Most rays start at the origin and run along z, so a ball at depth d with
 * radius r is hit at d - r. Queries are static and answered by the PhysicsService that the fixture
 * owns, which is why one test can take it away and put in a new one. No test here advances the
 * engine, so queries have to pick up changes by themselves.
 */
#include "physics_test.h"

#include <algorithm>

namespace physics_test {
namespace {

using scenix::Physics;
using scenix::QueryTriggerInteraction;
using scenix::Ray;
using scenix::RaycastHit;
using scenix::Vector3;

// Adds nothing to the base; it gives these tests a suite name of their own.
class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, NearestHitGivesPointNormalDistanceAndCollider) {
  Ball("near", {0, 0, 5});
  Ball("far", {0, 0, 9});
  auto box = Object("box", {0, 0, 20});
  box->AddComponent<scenix::BoxCollider>()->size = {4, 4, 2};

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider->name(), "near");
  // The near ball's centre is at 5 and its radius is 0.5. The far ball and the box lie on the same
  // line and must not win.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit.transform()->name(), "near");

  // Sideways onto the box's face.
  ASSERT_TRUE(Physics::Raycast(Vector3{10, 0, 20}, Vector3{-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "box");
  // The box is 4 wide, so its side is at x = 2, which is 8 from the start at x = 10.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);
}

TEST_F(RaycastTest, MissLeavesAnEmptyRecord) {
  Ball("off", {5, 0, 5});
  RaycastHit hit;
  // A leftover value from an earlier use; a miss has to clear the record, not just return false.
  hit.distance = 3.0f;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.transform(), nullptr);
}

TEST_F(RaycastTest, MaxDistanceLayerMaskAndTriggersFilter) {
  Ball("wall", {0, 0, 10});
  // The trigger is nearest, with its surface at 3.5; the unit's is at 6.5 and the wall's at 9.5.
  // Each filter removes nearer objects, so the name hit tells which ones were skipped.
  auto ghost = Ball("ghost", {0, 0, 4}, 0.5f, true);
  auto unit = Ball("unit", {0, 0, 7});
  unit->set_layer(8);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;

  // One row per query: the filters passed in and the name of the nearest collider that should
  // remain.
  struct Case {
    const char* what;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // null: no hit
  };
  const Case cases[] = {
      {"triggers are hit by default", Physics::Infinity, Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::UseGlobal, "ghost"},
      {"triggers can be ignored", Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore,
       "unit"},
      {"a mask of layer 8 only", Physics::Infinity, 1 << 8, QueryTriggerInteraction::UseGlobal, "unit"},
      {"a mask without layer 8", Physics::Infinity, ~(1 << 8), QueryTriggerInteraction::Ignore, "wall"},
      {"short of the first surface", 3.49f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
      {"just reaching it", 3.51f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "ghost"},
      {"zero length", 0.0f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same record is reused for all rows, so a row must not depend on what an earlier one left
    // in it.
    const bool found = Physics::Raycast(ray, hit, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(found, c.expected != nullptr);
    // Checked again because the expectation above does not stop the test, and after a miss the
    // collider is null.
    if (c.expected && found) {
      EXPECT_EQ(hit.collider->name(), c.expected);
    }
  }

  // The plain call follows the global setting, so with triggers off the ray passes the ghost and
  // reaches the unit. It is switched back on afterwards because the setting is static.
  scenix::Physics::set_queriesHitTriggers(false);
  EXPECT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->name(), "unit");
  scenix::Physics::set_queriesHitTriggers(true);

  // The Ignore Raycast layer is out of the default mask.
  unit->set_layer(2);
  // The ghost is switched off and the unit is on layer 2, which leaves the wall as the nearest
  // object that can be hit.
  ghost->SetActive(false);
  EXPECT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->name(), "wall");
}

TEST_F(RaycastTest, AllHitsOnePerCollider) {
  // The surfaces lie at 3i - 0.5, that is 2.5, 5.5, 8.5 and 11.5, so a length of 10 takes in three
  // of them.
  for (int i = 1; i <= 4; ++i) Ball("b" + std::to_string(i), {0, 0, 3.0f * i});
  auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 10.0f);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.collider->name());
  // Sorted by name so that the check does not depend on the order in which the hits are returned.
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ::testing::ElementsAre("b1", "b2", "b3"));  // b4's surface is at 11.5
}

TEST_F(RaycastTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  auto ball = Ball("mover", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  ball->transform().set_position({0, 0, 8});
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The ball moved to 8 with no step in between, and the hit is at 8 - 0.5 = 7.5, not at the old
  // 4.5.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);

  // Scale grows the shape; a changed radius is picked up too.
  ball->transform().set_localScale({2, 2, 2});
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The scale of 2 turns the radius of 0.5 into 1, so the distance is 8 - 1 = 7.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
  ball->GetComponent<scenix::SphereCollider>()->radius = 1.0f;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The radius is multiplied by the scale that is still set: 1 * 2 = 2, hence 8 - 2 = 6.
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
}

TEST_F(RaycastTest, CollidersLeaveTheWorldWhenDisabledInactiveOrDestroyed) {
  auto ball = Ball("ball", {0, 0, 5});
  auto collider = ball->GetComponent<scenix::SphereCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  // Each way of leaving the world is undone and checked before the next, so a miss can be put down
  // to the latest change alone.
  collider->set_enabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  collider->set_enabled(true);
  EXPECT_TRUE(Physics::Raycast(ray));
  ball->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  ball->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(ray));
  // Destroys the component while its object stays active; the very next query must already miss.
  scenix::Object::DestroyImmediate(collider);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(RaycastTest, ChildrenOfARigidBodyReportTheBodyTransform) {
  auto root = Object("tank", {0, 0, 10});
  // Kinematic, so gravity does not act on the tank. The turret gets no body of its own and
  // therefore belongs to this one.
  root->AddComponent<scenix::Rigidbody>()->isKinematic = true;
  auto hull = root->AddComponent<scenix::BoxCollider>();
  hull->center = {0, 0, -1};  // front face at z = 8.5
  auto turret = Object("turret", {3, 0, 10});
  turret->transform().SetParent(root->transformPtr());
  turret->AddComponent<scenix::SphereCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, hull);
  // The hull's centre is at 10 - 1 = 9 and its front face half a unit nearer.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Ray({3, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider->name(), "turret");
  // The collider names the part that was hit, while the transform is that of the body above it.
  // Code that needs the turret itself has to go through the collider.
  EXPECT_EQ(hit.transform()->name(), "tank");
  EXPECT_EQ(hit.rigidbody(), root->GetComponent<scenix::Rigidbody>());
}

TEST_F(RaycastTest, CapsuleAxesAndSingleColliderCasts) {
  auto capsule = Object("capsule", {0, 0, 0})->AddComponent<scenix::CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 4.0f;
  capsule->direction = 1;  // along Y: top at y = 2
  RaycastHit hit;
  // Asks this one collider instead of the whole world. The height of 4 includes the round ends, so
  // the top is at 2 and the distance is 10 - 2 = 8.
  ASSERT_TRUE(capsule->Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit, 100.0f));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  capsule->direction = 0;  // along X: top at y = 0.5
  ASSERT_TRUE(capsule->Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit, 100.0f));
  // Lying along x, the capsule rises just its radius above the centre: 10 - 0.5 = 9.5. A limit of
  // 9 therefore misses it.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(capsule->Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit, 9.0f));
  const scenix::Bounds bounds = capsule->bounds();
  // The bounds follow the new direction: the full height of 4 along x and twice the radius along
  // y.
  EXPECT_NEAR(bounds.size().x, 4.0f, 1e-3f);
  EXPECT_NEAR(bounds.size().y, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, WithoutAServiceNothingIsHit) {
  Ball("ball", {0, 0, 5});
  // The ball and its collider stay alive; without a service the query reports a miss instead of
  // failing.
  service.reset();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // A new service adopts what is already active.
  service = std::make_unique<scenix::PhysicsService>();
  // The ball was made before this service existed and is found without being touched again.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
}

}  // namespace
}  // namespace physics_test
