// Physics from Lua: rays, ray casts with the hit as a second result, colliders and bodies by type, 2D
// edges from Lua sequences, and the errors bad arguments raise.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lua_host_fixture.h"
#include "physics/physics_service.h"

namespace {

using ::testing::HasSubstr;

// The scene lies along the z axis. The wall's box is centred at z = 10 and 2 deep, so its near
// face is at 9. The ghost's sphere at z = 5 stands in front of it and is a trigger, which lets a
// test choose whether a ray stops there.
class PhysicsBindings : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    physics = std::make_unique<scenix::PhysicsService>();
    Launch("library");
    Env().DoString(R"(
      wall = GameObject("Wall")
      wall.transform.position = Vector3(0, 0, 10)
      box = wall:AddComponent(BoxCollider)
      box.size = Vector3(4, 4, 2)
      ghost = GameObject("Ghost")
      ghost.transform.position = Vector3(0, 0, 5)
      sphere = ghost:AddComponent("SphereCollider")
      sphere.isTrigger = true
    )");
  }
  void TearDown() override {
    // Released before the base teardown, since as a member it would otherwise last until the
    // fixture is destroyed.
    physics.reset();
    LuaHostTest::TearDown();
  }
  // Runs the code inside pcall and gives the error's text, or an empty string if nothing was
  // raised. The code must not return a value, as that would land in `message` and pass for an
  // error.
  std::string ErrorOf(const std::string& code) {
    auto results = Env().DoString("local ok, message = pcall(function() " + code + " end) return message");
    return results.empty() || results.front().IsNil() ? "" : results.front().As<std::string>();
  }
  // The code has to contain its own return statement.
  bool True(const std::string& code) { return Eval(code).As<bool>(); }

  std::unique_ptr<scenix::PhysicsService> physics;
};

TEST_F(PhysicsBindings, RaysAreValues) {
  // The ray normalizes its direction: (0, 0, 2) is read back as (0, 0, 1).
  EXPECT_TRUE(True("local r = Ray(Vector3.zero, Vector3(0, 0, 2)) return r.direction == Vector3.forward"));
  // (1, 1, 1) plus twice (0, 1, 0) is (1, 3, 1).
  EXPECT_TRUE(True("return Ray(Vector3.one, Vector3.up):GetPoint(2) == Vector3(1, 3, 1)"));
  EXPECT_THAT(ErrorOf("Ray(1, 2)"), HasSubstr("two Vector3"));
}

TEST_F(PhysicsBindings, RaycastGivesTheHitAsASecondResult) {
  // Three casts: one that meets the trigger, one told to ignore triggers so that it reaches the
  // wall, and one that starts at x = 50 and passes everything.
  Env().DoString(R"(
    ok, hit = Physics.Raycast(Ray(Vector3.zero, Vector3.forward))
    ok2, hit2 = Physics.Raycast(Vector3.zero, Vector3.forward, 100, Physics.DefaultRaycastLayers,
                                QueryTriggerInteraction.Ignore)
    missed, empty = Physics.Raycast(Ray(Vector3(50, 0, 0), Vector3.forward), 20)
  )");
  // The sphere's surface is met half a unit before its centre, at 5 - 0.5 = 4.5.
  EXPECT_TRUE(True("return ok and hit.collider == sphere and math.abs(hit.distance - 4.5) < 1e-4"));
  EXPECT_TRUE(True("return hit.transform == ghost.transform and hit.point == Vector3(0, 0, 4.5)"));
  EXPECT_TRUE(True("return hit.normal == Vector3.back and hit.rigidbody == nil"));
  // With the sphere ignored, the ray runs on to the box's near face at 10 - 1 = 9.
  EXPECT_TRUE(True("return ok2 and hit2.collider == box and math.abs(hit2.distance - 9) < 1e-4"));
  // A miss still gives a hit value as its second result, with no collider and a distance of 0, so
  // scripts have to test the first result or the collider.
  EXPECT_TRUE(True("return missed == false and empty.collider == nil and empty.distance == 0"));
  EXPECT_EQ(Eval("return #Physics.RaycastAll(Ray(Vector3.zero, Vector3.forward))").As<int>(), 2);
  // The result is a host array and counts from 0, unlike a Lua sequence. A length of 6 reaches the
  // sphere but not the wall.
  EXPECT_TRUE(True("return Physics.RaycastAll(Ray(Vector3.zero, Vector3.forward), 6)[0].collider == sphere"));
  // Asking the collider itself leaves out the others, so the sphere in front does not matter.
  EXPECT_TRUE(True("local ok, h = box:Raycast(Ray(Vector3.zero, Vector3.forward), 100) return ok and h.collider == box"));
}

TEST_F(PhysicsBindings, BodiesAndFieldsReadAndWrite) {
  Env().DoString(R"(
    tower = GameObject("Tower")
    tower.transform.position = Vector3(0, 10, 0)
    rb = tower:AddComponent(Rigidbody)
    tower:AddComponent(CapsuleCollider).height = 3
    rb.useGravity = false
    rb.velocity = Vector3(0, 0, 1)
  )");
  // 50 steps of 0.02 make one second, which at a speed of 1 along z moves the tower by 1. With
  // gravity off, its height must stay exactly 10.
  for (int i = 0; i < 50; ++i) {
    clock->Advance(0.02);
    scenix::Engine::Get().Step();
  }
  EXPECT_TRUE(True("return math.abs(tower.transform.position.z - 1) < 1e-3 and tower.transform.position.y == 10"));
  // Asking for the base type Collider finds the capsule, and its own field `height` can still be
  // reached.
  EXPECT_TRUE(True("return tower:GetComponent(Collider).height == 3 and tower:GetComponent('Rigidbody') == rb"));
  EXPECT_TRUE(True("return tower:GetComponent(CapsuleCollider).attachedRigidbody == rb and rb.isKinematic == false"));
  // Gravity is shared state, so the chunk puts the usual value back before it returns. The
  // comparison comes after that, so `g` must be a copy and not a view of the setting.
  EXPECT_TRUE(True("Physics.gravity = Vector3(0, -1, 0) local g = Physics.gravity Physics.gravity = Vector3(0, -9.81, 0) "
                   "return g == Vector3(0, -1, 0)"));
}

TEST_F(PhysicsBindings, EdgesTakeLuaSequencesOfPoints) {
  // The edge from (-5, 2) to (5, 2) crosses the y axis at 2, which is the distance for the ray
  // going up. The last call replaces these points after the casts are done.
  Env().DoString(R"(
    fence = GameObject("Fence"):AddComponent(EdgeCollider2D)
    made = fence:SetPoints({ Vector2(-5, 2), Vector2(5, 2) })
    hit = Physics2D.Raycast(Vector2.zero, Vector2.up)
    miss = Physics2D.Raycast(Vector2.zero, Vector2.down, 10)
    one = fence:SetPoints({ Vector2(0, 0) })
  )");
  EXPECT_TRUE(True("return made and hit.collider == fence and math.abs(hit.distance - 2) < 1e-4"));
  EXPECT_TRUE(True("return hit.transform == fence.transform and hit.normal == Vector2(0, -1)"));
  // One point makes no edge: SetPoints answers false yet still stores the point, so the counts are
  // 1 and 0.
  EXPECT_TRUE(True("return miss.collider == nil and one == false and fence.pointCount == 1 and fence.edgeCount == 0"));
  EXPECT_TRUE(True("return fence.points[0] == Vector2(0, 0)"));
}

TEST_F(PhysicsBindings, BadArgumentsAreLuaErrors) {
  // Where the wording does not matter, any message will do; the checks with HasSubstr pin the part
  // that helps a script writer.
  EXPECT_THAT(ErrorOf("Physics.Raycast()"), Not(::testing::IsEmpty()));
  EXPECT_THAT(ErrorOf("Physics.Raycast(nil)"), Not(::testing::IsEmpty()));
  EXPECT_THAT(ErrorOf("Physics.Raycast('ray')"), Not(::testing::IsEmpty()));
  EXPECT_THAT(ErrorOf("Physics.Raycast(Ray(Vector3.zero, Vector3.up), 'far')"), Not(::testing::IsEmpty()));
  EXPECT_THAT(ErrorOf("Physics.Raycast(Ray(Vector3.zero, Vector3.up), 1, 1, 7)"), HasSubstr("QueryTriggerInteraction"));
  EXPECT_THAT(ErrorOf("Physics.RaycastAll({ origin = 1 })"), Not(::testing::IsEmpty()));
  EXPECT_THAT(ErrorOf("box.size = 3"), Not(::testing::IsEmpty()));
  // A box has no radius, and assigning an unknown member raises an error instead of quietly adding
  // a field.
  EXPECT_THAT(ErrorOf("box.radius = 1"), Not(::testing::IsEmpty()));
  // The element number in the message counts from 1, as the Lua sequence does.
  EXPECT_THAT(ErrorOf("GameObject('E'):AddComponent(EdgeCollider2D):SetPoints({ 1, 2 })"), HasSubstr("element 1"));
  EXPECT_THAT(ErrorOf("Physics2D.Raycast(nil, Vector2.up)"), Not(::testing::IsEmpty()));
}

}  // namespace
