/*
 * Places 2D colliders in a fresh world and checks ray hits, trigger messages and body motion
 * against positions worked out by hand. Fences are edge colliders on objects at the origin, so
 * their points can be read as world coordinates until a test moves them. Ray tests query right
 * after a change, without a step, whereas trigger and body tests advance the world through Steps,
 * at 0.02 seconds a step. Boxes and circles keep their default size, reaching 0.5 from the centre.
 */
#include "physics_test.h"

namespace physics_test {
namespace {

using scenix::EdgeCollider2D;
using scenix::Physics2D;
using scenix::Vector2;
using scenix::Vector3;

class Physics2DTest : public PhysicsTest {
 protected:
  std::shared_ptr<EdgeCollider2D> Fence(const std::string& name, std::vector<Vector2> points) {
    auto edge = Object(name, {0, 0, 0})->AddComponent<EdgeCollider2D>();
    // The result is ignored, so a fence with too few points is still returned, without an edge.
    edge->SetPoints(std::move(points));
    return edge;
  }
};

TEST_F(Physics2DTest, RaysHitEdgeFencesFromEitherSide) {
  Fence("fence", {{-5, 2}, {0, 2}, {5, 2}});
  auto up = Physics2D::Raycast({1, 0}, {0, 1});
  ASSERT_TRUE(up);
  EXPECT_EQ(up.collider->name(), "fence");
  EXPECT_NEAR(up.distance, 2.0f, 1e-4f);
  EXPECT_NEAR(up.point.y, 2.0f, 1e-4f);
  // The normal faces the side the ray came from: down for a ray going up, and up for the one
  // coming down from y = 6.
  EXPECT_NEAR(up.normal.y, -1.0f, 1e-4f);
  auto down = Physics2D::Raycast({-3, 6}, {0, -1}, 10.0f);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.distance, 4.0f, 1e-4f);
  EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
  // The fence is 2 away, beyond the limit of 1.5. The next ray is long enough but passes at x = 6,
  // past the fence's end at 5.
  EXPECT_FALSE(Physics2D::Raycast({1, 0}, {0, 1}, 1.5f));
  EXPECT_FALSE(Physics2D::Raycast({6, 0}, {0, 1}));
}

TEST_F(Physics2DTest, NewPointsRebuildTheEdgeAndTooFewMakeNone) {
  auto fence = Fence("fence", {{-1, 1}, {1, 1}});
  ASSERT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
  // One point is stored although the call reports failure, and the former edge at y = 1 is gone,
  // so the ray finds nothing.
  EXPECT_FALSE(fence->SetPoints({{-1, 3}}));
  EXPECT_EQ(fence->pointCount(), 1);
  EXPECT_EQ(fence->edgeCount(), 0);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
  EXPECT_FALSE(fence->SetPoints({}));
  EXPECT_TRUE(fence->SetPoints({{-1, 3}, {1, 3}}));
  auto hit = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(Physics2DTest, EdgesFollowTheirTransformAndScale) {
  auto fence = Fence("fence", {{-1, 1}, {1, 1}});
  fence->transform().set_position({0, 2, 7});
  // The scale applies to the point before the position is added: 2 + 1 * 2 = 4. The z of 7 plays
  // no part in 2D.
  fence->transform().set_localScale({1, 2, 1});
  auto hit = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  // The offset is added to the points before scaling, so it counts double: 2 + (1 + 1) * 2 = 6.
  fence->offset = {0, 1};
  hit = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
}

TEST_F(Physics2DTest, AllHitsSortedByDistanceWithLayersAndTriggers) {
  auto box = Object("box", {0, 3, 0})->AddComponent<scenix::BoxCollider2D>();
  auto circle = Object("circle", {0, 6, 0})->AddComponent<scenix::CircleCollider2D>();
  circle->isTrigger = true;
  Fence("fence", {{-1, 9}, {1, 9}})->gameObject().set_layer(9);
  // The ray starts below all three shapes; the box's lower side is at 3 - 0.5 = 2.5 and the
  // circle's at 6 - 0.5 = 5.5.
  auto hits = Physics2D::RaycastAll({0, 0}, {0, 1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, box);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_EQ(hits[1].collider, circle);
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
  // The mask has just bit 9 set, so the fence on layer 9 is the one hit left.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 1}, scenix::Physics::Infinity, 1 << 9).size(), 1u);
  Physics2D::set_queriesHitTriggers(false);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 1}).size(), 2u);
  // The switch is static and would otherwise carry over to later queries.
  Physics2D::set_queriesHitTriggers(true);
  // The box covers x from -0.5 to 0.5 and y from 2.5 to 3.5, so 0.4 lies inside and 0.6 outside.
  EXPECT_TRUE(box->OverlapPoint({0.4f, 3.4f}));
  EXPECT_FALSE(box->OverlapPoint({0.6f, 3.0f}));
}

TEST_F(Physics2DTest, TriggersEnterAndExitOncePerContact) {
  auto projectile = Object("projectile", {-3, 0, 0});
  auto circle = projectile->AddComponent<scenix::CircleCollider2D>();
  circle->isTrigger = true;
  // Trigger messages need a body on one side; a kinematic one lets the loop move the projectile
  // through its transform without gravity acting on it.
  projectile->AddComponent<scenix::Rigidbody2D>()->bodyType = scenix::RigidbodyType2D::Kinematic;
  auto log = projectile->AddComponent<TriggerLog>(events);
  auto target = Object("target", {0, 0, 0});
  target->AddComponent<scenix::BoxCollider2D>();
  target->AddComponent<TriggerLog>(events);
  Fence("fence", {{-10, 5}, {10, 5}});  // never touched
  // Twelve moves of 0.5 take the projectile from x = -3 to 3, right across the target. Stepping
  // after each move gives the world a chance to see the overlap begin, last and end.
  for (int i = 0; i < 12; ++i) {
    projectile->transform().Translate({0.5f, 0, 0}, scenix::Space::World);
    Steps(1);
  }
  EXPECT_THAT(events, ::testing::ElementsAre("projectile.Enter2D(target)", "target.Enter2D(projectile)",
                                             "projectile.Exit2D(target)", "target.Exit2D(projectile)"));
  EXPECT_GT(log->stays, 0);
}

TEST_F(Physics2DTest, StaticTriggersWithoutBodiesStayQuiet) {
  auto a = Object("a", {0, 0, 0});
  a->AddComponent<scenix::BoxCollider2D>()->isTrigger = true;
  a->AddComponent<TriggerLog>(events);
  // The boxes overlap by half their width, yet neither has a body, so no message is sent.
  Object("b", {0.5f, 0, 0})->AddComponent<scenix::BoxCollider2D>();
  Steps(2);
  EXPECT_TRUE(events.empty());
}

TEST_F(Physics2DTest, DynamicBodiesFallOntoFences) {
  Fence("floor", {{-10, 0}, {10, 0}});
  auto crate = Object("crate", {0, 3, 4});
  crate->AddComponent<scenix::BoxCollider2D>();
  auto body = crate->AddComponent<scenix::Rigidbody2D>();
  // Three seconds are enough to fall 2.5 units and settle; the centre rests half a box above the
  // floor. The z of 4 must survive, as the 2D world does not know it.
  Steps(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(crate->transform().position().z, 4.0f);
  body->gravityScale = 0.0f;
  body->set_velocity({1, 0});
  // Without gravity the speed holds: 50 steps of 0.02 seconds at 1 unit per second give 1 unit.
  Steps(50);
  EXPECT_NEAR(crate->transform().position().x, 1.0f, 0.05f);
}

TEST_F(Physics2DTest, CollidersOnChildObjectsJoinTheBodyAbove) {
  Fence("floor", {{-10, 0}, {10, 0}});
  auto unit = Object("unit", {0, 3, 0});
  auto body = unit->AddComponent<scenix::Rigidbody2D>();
  auto feet = Object("feet", {0, 2, 0});  // one below the body's origin
  // Parenting keeps the world position, so the feet end up at local y = -1.
  feet->transform().SetParent(unit->transformPtr());
  auto box = feet->AddComponent<scenix::BoxCollider2D>();
  Steps(150);
  // The box hangs 1 below the body and reaches 0.5 further, so the body stops at 1.5.
  EXPECT_NEAR(unit->transform().position().y, 1.5f, 0.05f);  // carried down by the body, resting on its feet
  EXPECT_NEAR(feet->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(box->attachedRigidbody(), body);

  // Moving the child within the body moves its part of the shape; the hit names the child's collider.
  body->bodyType = scenix::RigidbodyType2D::Kinematic;
  feet->transform().set_localPosition({5, -1, 0});
  Steps(1);
  auto hit = Physics2D::Raycast({5, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  // The top of the moved box is 1 below the body's origin plus half its height.
  EXPECT_NEAR(hit.point.y, unit->transform().position().y - 1.0f + 0.5f, 1e-3f);
  // The ray stops at y = 1, which keeps the floor at y = 0 from being hit.
  EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, -1}, 9.0f));

  // Without the body the child stands on its own again.
  scenix::Object::DestroyImmediate(body);
  // The child follows its parent to y = 2, so its top is at 2.5, now as a collider with no body.
  unit->transform().set_position({0, 3, 0});
  Steps(1);
  hit = Physics2D::Raycast({5, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace physics_test
