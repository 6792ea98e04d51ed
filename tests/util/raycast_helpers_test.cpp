/*
 * Casts rays at a single sphere through helpers that return the hit record by value, from C++ and
 * from Lua. The sphere has radius 0.5 and its centre at z = 5, so a ray along z from the origin
 * meets it at distance 4.5. A miss is reported as a record with no collider, not as an error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics/collider.h"
#include "physics/physics_service.h"
#include "platform/gflua/lua_test_util.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "script_host/lua_bindings.h"
#include "util/scenix_utils.h"

namespace {

using GF::Utils::ScenixUtils;
using scenix::Vector3;

class RaycastHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Engine::ResetForTests();
    // Created after the engine reset, so the service belongs to the fresh engine; TearDown
    // releases it before the next reset for the same reason.
    service = std::make_unique<scenix::PhysicsService>();
    auto target = scenix::GameObject::Create("target");
    target->transform().set_position(Vector3(0, 0, 5));
    target->AddComponent<scenix::SphereCollider>()->radius = 0.5f;
  }
  void TearDown() override {
    service.reset();
    scenix::Engine::ResetForTests();
  }
  std::unique_ptr<scenix::PhysicsService> service;
};

TEST_F(RaycastHelpers, TheHitRecordComesBackDirectly) {
  // The second argument is a direction, not an end point. Its length of 2 neither limits the ray
  // nor scales the distance, since the hit lies 4.5 away.
  scenix::RaycastHit hit = ScenixUtils::RaycastLine(Vector3::zero, Vector3(0, 0, 2));
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.collider->name(), "target");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(ScenixUtils::PhysicsRaycast(scenix::Ray(Vector3(0, 0, 10), Vector3(0, 0, -1))).collider, hit.collider);
}

TEST_F(RaycastHelpers, AMissIsAnEmptyRecord) {
  scenix::RaycastHit hit = ScenixUtils::RaycastLine(Vector3::zero, Vector3(0, 1, 0));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.point, Vector3::zero);
}

// Besides the hit fields, the script checks that Ray.New normalises its direction: (0, 0, 3) reads
// back with z = 1.
TEST_F(RaycastHelpers, ScriptsReadTheHit) {
  gflua::Env env;
  GF::RegisterBindings(env);
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local U = GF.Utils.ScenixUtils
    local hit = U.RaycastLine(Vector3(0, 0, 0), Vector3(0, 0, 1))
    assert(hit.collider.gameObject.name == "target" and math.abs(hit.distance - 4.5) < 1e-3)
    assert(hit.transform.gameObject.name == "target" and hit.rigidbody == nil)
    local miss = U.PhysicsRaycast(Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)))
    return miss.collider == nil and miss.distance == 0 and Ray.New(Vector3(0, 0, 0), Vector3(0, 0, 3)).direction.z == 1
  )").As<bool>());
  EXPECT_NE(gflua_test::LuaErrorOf(env, "GF.Utils.ScenixUtils.RaycastLine(nil, Vector3(0, 0, 1))"), "");
}

}  // namespace
